/*
 * Draws with a sheet of plainly coloured glyphs and turns the resulting pixels back into text, so
 * that layout can be checked as strings. Row captures a frame and maps each pixel of one line to
 * the glyph of that colour, and Cells thins this out to one character per glyph. The helpers under
 * test also return rectangles or positions, which are compared inside the drawing lambda while the
 * clip and origin are still in force. The sheet is installed through shared resource state, which
 * the fixture sets up and takes down around each test.
 */
#include "ext/game/Balloon.h"
#include "ext/game/PointAnime.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "library/ui/Graphics.h"
#include "main/R.h"
#include "support/Allocations.h"
#include "support/GlyphSheet.h"
#include "support/HostFixture.h"

namespace kabbit {
namespace {

constexpr int CENTRED = ANCHOR_CENTER | ANCHOR_MIDDLE;

class LibRenderTest : public HostFixture {
protected:
    LibRenderTest() { R::Com::SetRes(GlyphSheet::Folder()); }
    // The resource folder is static and would otherwise stay set for whichever test runs next.
    ~LibRenderTest() override { R::Com::SetRes(nullptr); }

    /// One character for each pixel along y = 3: the glyph that covers it, or a blank.
    std::string Row(const std::function<void()>& draw) {
        const platform::Bitmap shot = host.Capture([&] {
            g.InitRender(1, {0, 0, 960, 540});
            draw();
        });
        // Only x 0 to 99 is examined, so a drawing has to fit there to be seen whole.
        std::string row(100, ' ');
        for (std::size_t x = 0; x < row.size(); ++x) {
            for (int frame = 0; frame < GlyphSheet::FRAMES; ++frame) {
                if (shot.Rgb(x, 3) == GlyphSheet::ColorOf(frame)) row[x] = "0123456789.L+x:/-"[frame];
            }
        }
        // When the row is all blank the search gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased and the result is empty.
        return row.erase(row.find_last_not_of(' ') + 1);
    }

    /// The same, one character for each glyph cell.
    std::string Cells(const std::function<void()>& draw) {
        const std::string row = Row(draw);
        std::string cells;
        // Samples the middle of each cell, which is reliable only when the glyphs start at
        // multiples of the glyph width. Drawings with a narrower decimal point are therefore
        // checked with Row.
        for (std::size_t x = GlyphSheet::W / 2; x < row.size(); x += GlyphSheet::W) cells += row[x];
        return cells;
    }

    static Motion& Digits() { return R::Com::NumWhite(); }

    Graphics g;
};

TEST_F(LibRenderTest, AnchorsAndClips) {
    int x = 0;
    int y = 0;
    Lib::AnchorPos(x, y, 5, -5, CENTRED | ANCHOR_RIGHT | ANCHOR_BOTTOM);
    // Centre and middle win over right and bottom. Half of 5 is cut towards zero, giving 2 and -2,
    // which are then subtracted from 0.
    EXPECT_EQ(std::pair(x, y), std::pair(-2, 2));

    EXPECT_EQ(Lib::ClipAreaF(10, 10, 20, 20, 5, 25, 10, 10), RectF(10, 25, 5, 5));
    // An area that only touches the edge, here starting at x 30 where the clip ends, has no
    // overlap and gives no rectangle, not one of zero width.
    EXPECT_EQ(Lib::ClipAreaF(10, 10, 20, 20, 30, 10, 5, 5), std::nullopt);
    Row([&] {
        g.PushClip(10, 10, 20, 20);
        g.PushOrigin(8, 8);
        // Seen from the origin at 8, the clip runs from 2 to 22. The height left is 4.9 - 2 = 2.9,
        // which becomes 2 in whole numbers.
        EXPECT_EQ(Lib::ClipArea(g, 0, 0, 50, 4.9f), Rect(2, 2, 20, 2));
    });
}

TEST_F(LibRenderTest, AnAnchorIgnoresTheSpritesOwnOffset) {
    Motion figure(1, {{Sprite{.X = -2, .Y = -7, .U = 15, .W = 5, .H = 7, .ReverseU = true}}});
    figure.Resource = &R::Com::Res();
    // The anchor uses the doubled size only: 12.5 - 5 = 7.5 and 28 - 14 = 14. The sprite's own
    // offset, doubled to -4 and -14, is added afterwards and gives 3.5 and 0.
    const std::string row = Row([&] {
        EXPECT_EQ(Lib::DrawMotion(g, figure, 12.5f, 28, -1, -1, ANCHOR_CENTER | ANCHOR_BOTTOM, 2),
                  RectF(3.5, 0, 10, 14));
        // The sprite is mirrored, so drawing it must put the flip mode back for whatever is drawn
        // next.
        EXPECT_EQ(g.FlipMode(), FLIP_NONE);
    });
    EXPECT_EQ(row, "   3333333333");
}

TEST_F(LibRenderTest, ColoursSplitAndBlend) {
    const int grey = Graphics::GetColorOfRGB(128, 128, 128);
    // The colour parts are multiplied by the opacity as well as the alpha: 255 * 0.5 is cut to 127
    // and 128 * 0.5 is 64. A factor of 2 would exceed the range, so all four parts stop at 255.
    EXPECT_EQ(Lib::GetColorSplitARGB(grey, 0.5f), (std::array{127, 64, 64, 64}));
    EXPECT_EQ(Lib::GetColorSplitARGB(grey, 2), (std::array{255, 255, 255, 255}));
    EXPECT_EQ(
        Lib::BlendColor(Graphics::GetColorOfRGB(0, 100, 200, 0), Graphics::GetColorOfRGB(100, 100, 0, 200), 10, 5),
        Graphics::GetColorOfRGB(50, 100, 100, 100));
}

TEST_F(LibRenderTest, NumbersAreSpelledInGlyphs) {
    // The blank takes a full glyph: 5 + 1 + 5 + 1 + 5 = 17.
    EXPECT_EQ(Row([&] { EXPECT_EQ(Lib::DrawNum(g, Digits(), "1 2", 0, 0, 1).W, 17); }), "11111       22222");
    EXPECT_EQ(Cells([&] { Lib::DrawNum(g, Digits(), 907, 25, 0, 0, ANCHOR_RIGHT); }), "  907");
    // The digit before the point and the point itself show 4 pixels each instead of 5, so four
    // glyphs take 18 pixels and not 20.
    EXPECT_EQ(Row([&] { EXPECT_EQ(Lib::DrawNumF(g, Digits(), 3.14159f, 0, 0, 0, 2).W, 18); }), "3333....1111144444");
    EXPECT_EQ(Row([&] { Lib::DrawNumF(g, Digits(), -0.05f, 0, 0, 0, 2); }), "0000....0000055555");
    // One decimal is kept, and rounding 9.96 carries into the whole part, giving 10.0.
    EXPECT_EQ(Row([&] { Lib::DrawDamageNum(g, 0, 9.96f, 18, 0, ANCHOR_RIGHT); }), "111110000....00000");
}

TEST_F(LibRenderTest, TimesShowHoursOnlyWhenThereAreAny) {
    const std::pair<int, const char*> times[] = {
        {59, "    0:59"}, {3599, "   59:59"}, {3600, " 1:00:00"}, {36061, "10:01:01"}};
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(Cells([&, sec = seconds] { Lib::DrawTime(g, sec, 40, 0, ANCHOR_RIGHT); }), text);
    }
}

TEST_F(LibRenderTest, AWideFrameStretchesItsMiddle) {
    RectF content;
    const auto inside = [&](float w, float h) { content = {g.OriginFX(), g.OriginFY(), w, h}; };
    // The ends keep their 5 pixels each and the middle fills the rest, 18 - 10 = 8. Centred on 10,
    // the frame starts at 10 - 9 = 1. The callback receives the whole frame, ends included.
    EXPECT_EQ(Row([&] { Lib::DrawWide(g, Digits(), 10, 0, 18, ANCHOR_CENTER, 1, 0, -1, inside); }),
              " 000001111111122222");
    EXPECT_EQ(content, RectF(1, 0, 18, 7));

    // Nine pixels cannot hold two ends of 5, so nothing is drawn and the rectangle is empty. With
    // the last argument true both ends are drawn all the same, 10 pixels wide.
    EXPECT_EQ(Row([&] { EXPECT_EQ(Lib::DrawWide(g, Digits(), 0, 0, 9), RectF()); }), "");
    EXPECT_EQ(Row([&] { Lib::DrawWide(g, Digits(), 0, 0, 9, 0, 1, 0, -1, nullptr, true); }), "0000022222");
}

TEST_F(LibRenderTest, AGaugeLooksFullALittleEarly) {
    Motion gauge(1, {{Sprite{.TexId = Motion::TEXID_NONE}}, {Sprite{.W = 50, .H = 7}}});
    gauge.Resource = &R::Com::Res();
    // 95 percent of 50 is 47.5, cut to 47. From 96 on the bar runs ahead of the plain share: 49
    // instead of 48, then the full 50 at 98, and never more than that.
    for (const auto& [ratio, pixels] : {std::pair{0, 0U}, {95, 47U}, {96, 49U}, {98, 50U}, {300, 50U}}) {
        EXPECT_EQ(Row([&, r = ratio] { Lib::DrawMater(g, gauge, r, 0, 0); }).size(), pixels) << ratio;
    }
}

TEST_F(LibRenderTest, AScrollThumbStaysOnItsTrack) {
    Row([&] {
        // With a last index of 9 there are ten rows, of which 4 are in view, so the thumb is 40
        // long and row 2 puts it at 10 + 20. At row 9 it is held back to 110 - 40 = 70. An empty
        // list fills the whole track.
        EXPECT_EQ(Lib::FillVerticalScroll(g, 0, 10, 100, 2, 9, 4), (std::array{30, 40}));
        EXPECT_EQ(Lib::FillVerticalScroll(g, 0, 10, 100, 9, 9, 4), (std::array{70, 40}));
        EXPECT_EQ(Lib::FillVerticalScroll(g, 0, 10, 100, 0, -1, 4), (std::array{10, 100}));
    });
}

TEST_F(LibRenderTest, ARowIsAnchoredAsOneBlock) {
    const std::string row = Row([&] {
        Lib::LinkDraw pieces;
        pieces.AddMotion(Digits(), 0, 0, Lib::GLYPH_LV).AddNum(Digits(), 12).Add(3).Add(true, 50, nullptr);
        pieces.AddNumF(Digits(), 1.5f);
        // The pieces and the gaps of 1 between them add up to 5 + 1 + 10 + 1 + 3 + 1 + 13 = 34, so
        // the block starts at 20 - 17 = 3. The entry of 50 adds neither width nor a gap.
        EXPECT_EQ(pieces.Draw(g, 20, 0, 7, ANCHOR_CENTER, 1), RectF(3, 0, 34, 7));
    });
    EXPECT_EQ(row, "   LLLLL 1111122222     1111....55555");
}

TEST_F(LibRenderTest, AReversedRowKeepsItsPlaces) {
    std::vector<int> origins;
    const auto note = [&](float, float) { origins.push_back(g.OriginX()); };
    Lib::LinkDraw().Add(10, note).Add(20, note).Draw(g, 100, 0, 10, ANCHOR_CENTER, 2, true);
    // The row is 10 + 2 + 20 = 32 wide and starts at 84, with the second piece at 96. Reversing
    // changes only the order of drawing, so the second piece comes first.
    EXPECT_EQ(origins, (std::vector{96, 84}));
}

TEST_F(LibRenderTest, ACountersDifferenceFloatsForTenFrames) {
    PointAnime counter(100);
    counter.Set(100, 58);
    EXPECT_EQ(Cells([&] { counter.DrawNum(g, 0, 0, ANCHOR_LEFT); }), "-42");
    for (int i = 0; i < 10; ++i) counter.Update();
    // Drawn at y 6, the glyphs reach the sampled line at y 3 only because the difference has risen
    // by now.
    EXPECT_EQ(Cells([&] { counter.DrawNum(g, 0, 6, ANCHOR_LEFT); }), "-42");
    counter.Update();
    EXPECT_EQ(Cells([&] { counter.DrawNum(g, 0, 6, ANCHOR_LEFT); }), "");
}

TEST_F(LibRenderTest, DrawingAllocatesNothingOnceWarm) {
    const auto draw = [&] {
        // A view, so that the copy captured by the lambda below allocates no characters of its
        // own.
        const std::string_view text = "<co=255,0,0>これ以上獲得出来ません</co>";
        g.InitRender(1, {0, 0, 960, 540});
        Lib::DrawNumF(g, Digits(), 1234567.9f, 0, 0, 0, 9);
        Lib::DrawTime(g, 36061, 0, 0);
        Lib::FillVerticalRect(g, 0, 0, 10, 10, -1, 0);
        Balloon::Draw(g, text, 50, 50);
        Lib::LinkDraw()
            .AddText(g, -1, 9, text, 0, 0, -1)
            .AddTextBold(g, -1, -1, 9, text)
            .AddMotion(Digits())
            .AddNum(Digits(), INT64_MAX)
            .Add(10, [this, text](float w, float h) { Lib::DrawString(g, text, w, h); })
            .Draw(g, 0, 0, 10);
    };
    // Also shows that the counter notices allocations at all; otherwise the zero below would prove
    // nothing.
    EXPECT_GT(CountAllocations(draw), 0) << "the first pass fills the pools";
    EXPECT_EQ(CountAllocations(draw), 0);
}

}  // namespace
}  // namespace kabbit
