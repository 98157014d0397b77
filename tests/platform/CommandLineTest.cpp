/*
 * Checks how an argument list becomes HostOptions and how a locale name becomes a language. The
 * fixture builds a bundle folder with Data/com.zip in it, and Parse puts a working set of
 * arguments before those of the test. A case therefore names just the option it is about, and an
 * exception can be put down to that option.
 */
#include <gtest/gtest.h>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/Environment.h"
#include "support/TempFolder.h"

namespace kabbit::platform {
namespace {

class CommandLineTest : public testing::Test {
protected:
    CommandLineTest() { bundle.Write("Data/com.zip", ""); }

    HostOptions Parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), {"kabbit", "--save-dir", "saves", "--bundle", bundle.Path().c_str()});
        return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data()).value();
    }

    TempFolder bundle;
};

TEST_F(CommandLineTest, ReadsTheOptions) {
    const HostOptions options = Parse({"--size", "640x400", "--ranking-url", "https://rank.invalid"});
    EXPECT_EQ(options.width, 640);
    EXPECT_EQ(options.height, 400);
    EXPECT_EQ(options.dataFolder, "saves");
    // The URL was given without a final slash and gets one, while an absent URL stays empty.
    EXPECT_EQ(options.settings.rankingUrl, "https://rank.invalid/");
    EXPECT_EQ(Parse({}).settings.rankingUrl, "");
}

TEST_F(CommandLineTest, RefusesBadOptions) {
    // The sizes fail in different ways: a zero side, a third part, and a number beyond a 32-bit
    // int.
    for (const char* option : {"--size=640", "--size=0x0", "--size=640x400x2", "--size=99999999999x400",
                               "--ranking-url=http://rank.invalid", "--fullscreen", "stray"}) {
        EXPECT_THROW(Parse({option}), std::runtime_error) << option;
    }
    bundle.Remove("Data");
    EXPECT_THROW(Parse({}), std::runtime_error);
}

TEST(LocaleTest, PicksALanguageTheGameHas) {
    EXPECT_EQ(LanguageOfLocale("ja_JP.UTF-8"), SystemLanguage::Japanese);
    EXPECT_EQ(LanguageOfLocale("zh_TW.Big5"), SystemLanguage::TraditionalChinese);
    // "jam_JM" begins with "ja", so comparing two letters would wrongly make it Japanese.
    for (const char* other : {"zh_CN.UTF-8", "jam_JM", "C"})
        EXPECT_EQ(LanguageOfLocale(other), SystemLanguage::English);
}

}  // namespace
}  // namespace kabbit::platform
