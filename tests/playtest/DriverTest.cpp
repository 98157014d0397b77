/*
 * Runs play scripts against a driven game and checks their errors, their effect on the clock and
 * the files they write. ErrorOf parses and runs a script on the fixture's driver and returns the
 * message it fails with, which begins with the script's name and line. The DriverRunTest cases
 * build drivers of their own with a fresh save folder, to compare whole runs or to choose the
 * language.
 */
#include "ext/util/Lib.h"
#include "library/util/Language.h"
#include "platform/Worker.h"
#include "playtest/Script.h"
#include "support/GameFixture.h"

namespace kabbit::playtest {
namespace {

class DriverTest : public GameFixture {
protected:
    std::string ErrorOf(std::string_view text) {
        try {
            Script("test.play", text).Run(driver);
            // An empty result means that the script ran to its end.
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_F(DriverTest, AScriptIsCheckedBeforeAnyOfItRuns) {
    const auto before = host.GetClock().WallMillis();
    for (const std::string line : {"jump", "tap 1", "tap 1 x", "tap 1 nan", "wait -1", "wait 1 2", "key space"}) {
        // The bad line is the third: the comment and the blank line before it must be counted, or
        // the reported number would be wrong.
        EXPECT_TRUE(ErrorOf("wait 5 # fine\n\n" + line).starts_with("test.play:3: ")) << line;
    }
    // The clock hasn't moved, so the valid wait in the first line wasn't carried out either.
    EXPECT_EQ(host.GetClock().WallMillis(), before);
}

TEST_F(DriverTest, AScriptFailsOnAMissedExpectationOrACaughtError) {
    EXPECT_EQ(ErrorOf("expect title\nuntil battle 3"), "test.play:2: expected battle, but the top screen is title");
    // The worker fails outside the script. Its error surfaces at the next command that runs the
    // host, and is reported with that command's line.
    platform::Worker([] { throw std::runtime_error("oops"); });
    EXPECT_EQ(ErrorOf("wait 1"), "test.play:1: the host caught an error in worker: oops");
}

TEST_F(DriverTest, AScriptMovesTheClockRestartsAndTakesShots) {
    const auto before = host.GetClock().WallMillis();
    EXPECT_EQ(ErrorOf("clock -3600\nrestart\nexpect boot\nshot " + temp / "shots/a.png"), "");
    // The clock command counts in seconds, so -3600 takes off 3,600,000 ms. The rest of the script
    // accounts for two frames.
    EXPECT_EQ(host.GetClock().WallMillis(), before - 3'600'000 + 2 * platform::HeadlessHost::FRAME_MILLIS);
    EXPECT_EQ(platform::Bitmap::Decode(AsBytes(temp.Read("shots/a.png"))).value().width, 960);
    EXPECT_EQ(driver.Screen(), "closed");
    // Once the game is closed, waiting throws, since there are no frames left to run.
    EXPECT_THROW(driver.Wait(), std::runtime_error);
}

TEST(DriverRunTest, ARunRepeatsExactlyForItsSeed) {
    const auto play = [](std::uint64_t seed) {
        const TempFolder saves;
        DriverOptions options;
        options.dataFolder = saves.Path();
        options.seed = seed;
        Driver driver(options);
        driver.SkipToTitle();
        // The number drawn last also compares the state of the random generator, which might
        // differ without showing in the picture, the log or the save.
        return std::tuple(driver.Capture(), driver.Host().LogLines(), saves.Read("Save/0"), Lib::GetRand(0, 1 << 30));
    };
    const auto first = play(7);
    EXPECT_TRUE(play(7) == first);
    // Without this check, a driver that ignored its seed would pass.
    EXPECT_FALSE(play(8) == first);
}

TEST(DriverRunTest, StartsInTheLanguageAskedFor) {
    const TempFolder saves;
    DriverOptions options;
    options.dataFolder = saves.Path();
    for (const auto& [language, back] : {std::pair(platform::SystemLanguage::TraditionalChinese, "返回"),
                                         std::pair(platform::SystemLanguage::Japanese, "戻る")}) {
        options.language = language;
        const Driver driver(options);
        // The Japanese text is itself the key, so it comes back unchanged in Japanese. That run
        // comes second and must replace the language set by the first.
        EXPECT_EQ(Language::TranslateText("戻る"), back);
    }
}

}  // namespace
}  // namespace kabbit::playtest
