/*
 * Covers number and UTF-8 text, splitting and padding, translation by table, and the decoding of
 * text files. The translation tests share static state in Language, so each sets its own table and
 * language before it looks anything up. Two threads use that state at once in the replacement
 * test, which is why the fixture asks for free workers.
 */
#include "library/io/IOError.h"
#include "library/util/Language.h"
#include "library/util/NumberText.h"
#include "library/util/StringUtil.h"
#include "library/util/Teardown.h"
#include "library/util/TextFile.h"
#include "library/util/Utf8.h"
#include "platform/Worker.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

using namespace std::string_view_literals;
using Texts = std::vector<std::string>;

// Evaluated before the base class is constructed, so it must not depend on the fixture object.
platform::HeadlessOptions WithFreeWorkers() {
    platform::HeadlessOptions options;
    options.freeWorkers = true;
    return options;
}

class TextTest : public HostFixture {
protected:
    TextTest() : HostFixture(WithFreeWorkers()) {}
};

TEST_F(TextTest, NumbersParseWholeAndPrintShort) {
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    EXPECT_EQ(ParseNumber<float>("-0.1"), -0.1f);
    // The whole text has to be a number that fits: 2147483648 is one more than INT_MAX.
    for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParseNumber<int>(bad)) << bad;
    // Prints the shortest digits that read back as the same float, and no exponent for 100000.
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(100000.0f), "100000");
}

TEST_F(TextTest, Utf8IsCountedInCharacters) {
    std::string text;
    for (const char32_t character : U"aéあ🐇"sv) Utf8::Append(text, character);
    EXPECT_EQ(text, "aéあ🐇");
    // The arguments are a start and a count of characters, not bytes. A start past the end gives
    // an empty text.
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "éあ");
    EXPECT_EQ(Utf8::Substring(text, 9), "");
    EXPECT_EQ(Utf8::Characters(text), (std::vector{"a"sv, "é"sv, "あ"sv, "🐇"sv}));
    EXPECT_EQ(Utf8::Length("\xE3\x81"), 2) << "a cut-off character is not read past its end";
}

TEST_F(TextTest, SplittingAndPadding) {
    EXPECT_EQ(StringUtil::Split("a, b,,", ',', false, false), (Texts{"a", " b", "", ""}));
    EXPECT_EQ(StringUtil::Split("a\r<br>　<br> b", "<br>", true, true), (Texts{"a", "b"}));
    EXPECT_EQ(StringUtil::FormatString(7, 3, '0'), "007");
    // Width counts characters: the three-byte character fills one place and leaves two to pad.
    EXPECT_EQ(StringUtil::FormatString("あ", 3, '_', true), "あ__");
    EXPECT_EQ(StringUtil::EnclosedText("a「b」c", "「", "」"), "b");
}

TEST_F(TextTest, TranslationFollowsTheSettingAndEndsWithTheRun) {
    // The inner lists are languages and entries match by position. The first of two equal keys
    // wins, so the result is "Yes" and not "Aye"; the third key has no English entry and comes
    // back unchanged.
    Language::SetTable({{"はい", "はい", "余り"}, {"Yes", "Aye"}, {"是", "好"}});
    EXPECT_EQ(Language::LT("はい"), "はい");
    Language::SetCurrent(Language::ENGLISH);
    EXPECT_EQ(Language::LT("はい"), "Yes");
    EXPECT_EQ(Language::LT("余り"), "余り");
    EXPECT_EQ(Language::LT("他"), "他");
    Language::SetCurrent(7);
    EXPECT_EQ(Language::LT("はい"), "はい");

    Teardown::Run();
    EXPECT_TRUE(Language::IsJapanese());
    EXPECT_EQ(Language::Table(), nullptr);
}

TEST_F(TextTest, PlaceholdersAreFilledAfterTranslating) {
    Language::SetTable({{"<0>と<1>", "X and <1>"}, {"<0> and <1>", "only <1>"}});
    Language::SetCurrent(Language::ENGLISH);
    EXPECT_EQ(StringUtil::Replace("<0>と<1>", "A\t B"), "A and  B");
    EXPECT_EQ(StringUtil::Replace("<0>と<1>", ""), "<0>と<1>");
    // The template becomes "<0> and <1>", then "X and <1>" once filled. That is itself a key in
    // the table, so it turns into "only <1>" before B goes in.
    EXPECT_EQ(StringUtil::Replace("<0>と<1>", "X\tB"), "only B") << "each step translates again";
}

TEST_F(TextTest, ATableCanBeReplacedWhileAnotherThreadTranslates) {
    // Forty characters are too long for the buffer inside a std::string on the common libraries,
    // so the text lives on the heap and a view into a freed table would dangle.
    const std::string english(40, 'e');
    const auto publish = [&] { Language::SetTable({{"はい"}, {english}}); };
    publish();
    Language::SetCurrent(Language::ENGLISH);
    const std::string_view held = Language::TranslateView("はい");
    platform::Worker(publish).Join();
    EXPECT_EQ(held, english);

    const platform::Worker loader([&] {
        for (int i = 0; i < 500; ++i) publish();
    });
    while (loader.IsRunning()) EXPECT_EQ(Language::LT("はい"), english);
}

TEST_F(TextTest, TextFilesAreDecodedByTheirMark) {
    // UTF-32 little-endian starts with the same FF FE as UTF-16, so it must be tested first. The
    // mark stays in the text as U+FEFF, bytes without one are read as Shift_JIS, and an odd byte
    // at the end becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\x82\xA0", "あ"},
        {"\xFF\xFE\x42\x30", "\uFEFFあ"},
        {"\xFF\xFE\0\0\x42\x30\0\0"sv, "\uFEFFあ"},
        {"\xFE\xFF\x30\x42\x30", "\uFEFFあ\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtil::ReadText(temp.Write("f", bytes), false, true), text);

    const auto list = StringUtil::ReadInfoList(temp.Write("list", "4\ta\r\n\nb\n"));
    // -1 stands for a line without an id, and max is the largest id plus one.
    EXPECT_EQ(list.ids, (std::vector{4, -1}));
    EXPECT_EQ(list.names, (Texts{"a", "b"}));
    EXPECT_EQ(list.max, 5);
    EXPECT_EQ(StringUtil::ReadText(temp / "none", false, false), "");
    EXPECT_THROW(StringUtil::ReadLine(temp / "none", true), IOError);
}

}  // namespace
}  // namespace kabbit
