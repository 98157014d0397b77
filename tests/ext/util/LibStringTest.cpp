/*
 * Covers the text helpers that turn templates, numbers and markup into what appears on screen,
 * from translation and tag handling to widths, line breaks and coloured runs. The fixture installs
 * a small translation table whose rows pair a Japanese text with its English one, and the tests
 * switch the current language to see which helpers translate and which leave text alone. Expected
 * widths rest on the fixed letter sizes given at the fixture.
 */
#include "ext/ui/Constant.h"
#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "ext/util/TextLayout.h"
#include "library/ui/Graphics.h"
#include "library/util/Language.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

using Lines = std::vector<std::string>;

/// At size 12, Latin letters are 6 pixels wide and Japanese ones 12.
class LibStringTest : public HostFixture {
protected:
    LibStringTest() { Language::SetTable({{"<0>を<1>個設置", "畑"}, {"Place <1> of <0>", "Farm"}, {"設置", "田"}}); }

    Graphics g;
};

TEST_F(LibStringTest, ReplaceTranslatesTheTemplateButNotTheFields) {
    EXPECT_EQ(Lib::Replace("<0>を<1>個設置", "畑", 3), "畑を3個設置");
    Language::SetCurrent(Language::ENGLISH);
    // The table does have an English word for this field, but fields are inserted as they are.
    EXPECT_EQ(Lib::Replace("<0>を<1>個設置", std::string("畑"), 3), "Place 3 of 畑");
    EXPECT_EQ(Lib::Replace("<0>を<1>個設置", ""), "Place <1> of <0>");
    // The tag and the tab inside the field are removed, while the template's <2> stays because no
    // field belongs to it.
    EXPECT_EQ(Lib::Replace("<0> <2>", "a<1>\tb"), "ab <2>");
}

TEST_F(LibStringTest, NumbersReadAsAPlayerWouldWriteThem) {
    EXPECT_EQ(Lib::Replace("<0> <1> <2> <3>", 0.1f * 3, 1e7F, 2.0, -0.0f), "0.3 10000000 2 0");
    EXPECT_EQ(Lib::FormatString(7, 3, '0'), "007");
    // The width is a minimum: longer numbers are not cut.
    EXPECT_EQ(Lib::FormatString(12345, 3, '0'), "12345");
    // Fractions are cut, not rounded, and the sign is not counted as a digit, so six digits get no
    // comma right after the minus.
    const std::pair<double, const char*> grouped[] = {
        {1234567.9, "1,234,567"}, {-1000, "-1,000"}, {-100000, "-100,000"}, {999, "999"}, {-0.5, "0"}};
    for (const auto& [value, text] : grouped) EXPECT_EQ(Lib::CommaSeparate(value), text);
}

TEST_F(LibStringTest, MarkupTakesNoRoom) {
    EXPECT_EQ(Lib::ColorTag(Graphics::GetColorOfRGB(1, 2, 255), "x"), "<co=1,2,255>x</co>");
    EXPECT_EQ(Lib::GetEraseTagStr(Lib::EncircleRed("HP") + " > 5"), "HP  5");
    EXPECT_EQ(Lib::TagStringWidth(g, 12, Lib::Pictograph("coin") + "<0>", "abc"), 18);
    // Two letters are 24 wide at size 12, and size 10 is the largest that fits into 20. Below,
    // even size 1 is too wide for 3, and 1 is still the smallest size returned.
    EXPECT_EQ(Lib::FontSize(g, 12, Lib::EncircleRed("ああ"), 20), 10);
    EXPECT_EQ(Lib::GetFontSize(g, 12, "ああああ", 3), 1);
}

TEST_F(LibStringTest, WrapsJapaneseAnywhereAndEnglishBetweenWords) {
    EXPECT_EQ(Lib::GetTextBlock(g, 12, "あいうえお", 24), (Lines{"あい", "うえ", "お"}));
    EXPECT_EQ(Lib::GetTextBlock(g, 12, "", 24), Lines{});

    Language::SetCurrent(Language::ENGLISH);
    // Each word counts with a blank after it: 18 + 18 = 36 just fits, and the double blank shrinks
    // to one.
    EXPECT_EQ(Lib::GetTextBlock(g, 12, "ab  cd efg", 36), (Lines{"ab cd", "efg"}));
    EXPECT_EQ(Lib::GetTextBlock(g, 12, "ab cd", 30), (Lines{"ab", "cd"})) << "the blank after a word counts";
    // The break comes before a word that does not fit, even at the start, which leaves an empty
    // first line. The word itself is not split.
    EXPECT_EQ(Lib::GetTextBlock(g, 12, "enormous a", 30), (Lines{"", "enormous", "a"}));
}

TEST_F(LibStringTest, ARowMakesRoomForTheTranslation) {
    Language::SetCurrent(Language::ENGLISH);
    EXPECT_EQ(Lib::StringWidth(g, "畑"), 12);
    // The row measures the translation Farm, 4 * 6 = 24, whereas StringWidth measured the text it
    // was given.
    EXPECT_EQ(Lib::LinkDraw().AddText(g, -1, 12, "畑").Width(), 24);
}

TEST_F(LibStringTest, TextLayoutCutsLinesIntoColouredRuns) {
    const TextLayout layout("a<co=255,0,0>b\nc</co><xy><co=00FF00>1<2", 12, 2, -1);
    Lines runs;
    for (const TextLayout::Line& line : layout.Lines()) {
        for (const TextLayout::TextBlock& run : line) {
            runs.push_back(Lib::Replace("<0>,<1> <2> ", run.x_, run.y_, run.color_ & 0xFFFFFF) + run.text_);
        }
    }
    // The red run continues across the line break, and a colour may be written as three decimals
    // or as hex. The default -1 masked to 24 bits is 16777215, white.
    EXPECT_EQ(runs,
              (Lines{"0,0 16777215 a", "6,0 16711680 b", "0,12 16711680 c", "6,12 16777215 xy>", "24,12 65280 1<2"}));
}

TEST_F(LibStringTest, ConstantsAreNumberedWithinTheirClass) {
    // Types local to this test, so no other constants can have taken their first numbers.
    struct Crop : Constant<Crop> {
        using Constant::Constant;
    };
    struct Tool : Constant<Tool> {
        using Constant::Constant;
    };
    Language::SetCurrent(Language::ENGLISH);
    const Crop rice("米");
    const Tool hoe("鍬");
    const Crop farm("畑");

    // Numbered 0 although rice was created earlier, because each class counts for itself.
    EXPECT_EQ(hoe.id_, 0);
    EXPECT_EQ(farm.id_, 1);
    EXPECT_EQ(farm.label_, "Farm");
    EXPECT_EQ(Crop::GetList(), (std::vector{&rice, &farm}));
}

}  // namespace
}  // namespace kabbit
