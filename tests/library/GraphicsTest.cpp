/*
 * Draws with Graphics on a headless screen of 200 by 200 and judges the result by its pixels.
 * Paint() captures one pass that begins with a fresh InitRender and white as the colour. The tests
 * then sample single pixels, compare whole pictures, or ask Ink() for the box around what isn't
 * black. Black therefore counts as nothing drawn, which several tests use to draw something
 * without leaving a trace.
 */
#include "library/ui/Graphics.h"
#include "library/ui/Image.h"
#include "library/util/Language.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit {
namespace {

using platform::Bitmap;

// OPAQUE is the alpha part, which is added to colours that go into pictures and polygons. Rgb() is
// compared with the colours without it.
constexpr std::uint32_t BLACK = 0, RED = 0xFF0000, GREEN = 0x00FF00, WHITE = 0xFFFFFF, OPAQUE = 0xFF000000;
constexpr int SCREEN = 200;

/// The box around the pixels that aren't black.
Rect Ink(const Bitmap& picture) {
    // The box starts inside out, so the first pixel found sets all four sides, and a right side
    // still at -1 means there was none.
    int left = SCREEN, top = SCREEN, right = -1, bottom = -1;
    for (int y = 0; y < SCREEN; ++y) {
        for (int x = 0; x < SCREEN; ++x) {
            if (picture.Rgb(x, y) == BLACK) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            // Rows are visited from top to bottom, so the latest one with ink is the lowest and
            // needs no comparison.
            bottom = y;
        }
    }
    return right < 0 ? Rect() : Rect(left, top, right - left + 1, bottom - top + 1);
}

class GraphicsTest : public HostFixture {
protected:
    GraphicsTest() { host.GetRenderer().Resize(SCREEN, SCREEN); }

    /// The pixels of one pass that starts in white.
    Bitmap Paint(const std::function<void()>& draw, float scale = 1) {
        return host.Capture([&] {
            // Every pass starts over here, so clip marks left by an earlier Paint() in the same
            // test don't reach this one.
            g.InitRender(scale, {0, 0, SCREEN, SCREEN});
            g.SetColor(255, 255, 255);
            draw();
        });
    }

    static std::unique_ptr<Image> Picture(int width, int height, const std::vector<std::uint32_t>& argb) {
        const std::string png = Samples::Png(width, height, argb);
        return Image::Load(Bytes(AsBytes(png).begin(), AsBytes(png).end()));
    }

    Graphics g;
    /// Red and green above white and white.
    std::unique_ptr<Image> flag = Picture(2, 2, {OPAQUE | RED, OPAQUE | GREEN, OPAQUE | WHITE, OPAQUE | WHITE});
};

TEST_F(GraphicsTest, ShapesCoverTheirPixels) {
    const std::array<float, 9> corners = {10, 10, 0, 50, 10, 0, 10, 50, 0};
    // The edges differ by shape. An outline includes its far side, so 10 by 5 covers 11 by 6. A
    // line of width 1 includes both ends, 9 pixels from 2 to 10, while the line of width 3 stops
    // before its end. A negative width or a line drawn backwards leaves nothing.
    const std::pair<std::function<void()>, Rect> cases[] = {
        {[&] { g.FillRect(2, 3, 10, 5); }, {2, 3, 10, 5}},
        {[&] { g.FillRect(20, 3, -10, 5); }, {}},
        {[&] { g.DrawRect(0, 0, 10, 5); }, {0, 0, 11, 6}},
        {[&] { g.DrawLine(2, 5, 10, 5, 1); }, {2, 5, 9, 1}},
        {[&] { g.DrawLine(10, 5, 2, 5, 1); }, {}},
        {[&] { g.DrawLine(10, 20, 30, 20, 3); }, {10, 18, 20, 3}},
        {[&] { g.FillArc(0, 0, 40, 20, 0, 360); }, {0, 0, 40, 20}},
        {[&] { g.FillArc(0, 0, 40, 20, 180, 450); }, {20, 10, 20, 10}},
        {[&] { g.FillRoundRect(5, 5, 30, 20, 6); }, {5, 5, 30, 20}},
    };
    for (const auto& [draw, ink] : cases) EXPECT_EQ(Ink(Paint(draw)), ink);

    const Bitmap triangle = Paint([&] {
        // Corners come as x, y, z and have a colour each; -1 has all bits set, which is opaque
        // white.
        g.FillPolygon(corners, std::array{-1, -1, int(OPAQUE | RED)}, std::array{0, 1, 2});
    });
    EXPECT_EQ(triangle.Rgb(12, 30) >> 16, 255u);
    // Blue fades from 255 at y 10 to 0 at y 50. The middle of row 30 is at 30.5, so 255 * 19.5 /
    // 40 gives about 124. Red is full at all three corners and stays at 255.
    EXPECT_NEAR(triangle.Rgb(12, 30) & 0xFF, 124, 2);
    EXPECT_EQ(triangle.Rgb(40, 40), BLACK);
    EXPECT_EQ(g.Color(), int(OPAQUE | RED));
}

TEST_F(GraphicsTest, OnlyTheTopScaleActsAndItScalesTheOrigin) {
    const Bitmap picture = Paint([&] {
        // The origin adds up to (10, 1), and only the last scale counts, so a unit is 3 * 2 = 6
        // pixels and not 30. The rectangle begins at 7 + 60 and 9 + 6 and measures 12 by 6.
        g.InitRender(3, {7, 9, 150, 150});
        g.SetColor(255, 255, 255);
        g.SetOrigin(4, 1);
        g.AddPushOrigin(6, 0);
        g.PushScale(5);
        g.PushScale(2);
        g.FillRect(0, 0, 2, 1);
    });
    EXPECT_EQ(Ink(picture), Rect(7 + 60, 9 + 6, 12, 6));
}

TEST_F(GraphicsTest, ClipMarksAddUpUntilTheNextPass) {
    const auto markFirstClip = [&] {
        g.SetClip(0, 0, 10, 10);
        g.SetColor(0, 0, 0);
        // Black on black leaves no ink. It is drawn because drawing is what marks the clip.
        g.FillRect(0, 0, 1, 1);
    };
    const auto drawUnderSecondClip = [&] {
        g.SetOrigin(20, 20);
        g.SetClip(0, 0, 10, 10);
        // Covers 0 to 100 on the screen with the red pixel of the flag, so the ink shows exactly
        // which parts the clips let through: 0 to 10 and 20 to 30, with (15, 15) between them left
        // black.
        g.DrawScaledImage(*flag, -20, -20, 100, 100, 0, 0, 1, 1);
    };
    const Bitmap both = Paint([&] {
        markFirstClip();
        drawUnderSecondClip();
    });
    EXPECT_EQ(Ink(both), Rect(0, 0, 30, 30));
    EXPECT_EQ(both.Rgb(15, 15), BLACK);

    const Bitmap second = Paint([&] {
        markFirstClip();
        g.InitRender(1, {0, 0, SCREEN, SCREEN});
        drawUnderSecondClip();
    });
    EXPECT_EQ(Ink(second), Rect(20, 20, 10, 10));
}

TEST_F(GraphicsTest, ArcsMarkNoClipButCanBeOne) {
    // The arc doesn't mark the clip it is drawn under, so nothing is let through, not even inside
    // the 50 by 50 box.
    const Bitmap unmarked = Paint([&] {
        g.PushClip(0, 0, 50, 50);
        g.FillArc(0, 0, 40, 40, 0, 360);
    });
    EXPECT_EQ(Ink(unmarked), Rect());
    EXPECT_EQ(Ink(Paint([&] { g.ClipArk(0, 0, 40, 40, 0, 90, [&] { g.FillRect(0, 0, 99, 99); }); })),
              Rect(20, 0, 20, 20));
}

TEST_F(GraphicsTest, BlendAndAlphaTintImagesAndTheColourDoesNot) {
    const auto drawWhite = [&](float x) { g.DrawScaledImage(*flag, x, 0, 10, 10, 0, 1, 2, 1); };
    const Bitmap picture = Paint([&] {
        g.SetColor(0, 0, 255, 10);
        drawWhite(0);
        g.PushBlendColor(0, 0, 0);
        // Replaces the black below it instead of mixing with it, and 300 is held at 255, so white
        // turns into pure red.
        g.PushBlendColor(300, 0, 0);
        drawWhite(10);
        g.PushAlpha(20);
        g.PushAlpha(128);
        drawWhite(20);
        g.SetColor(128, 255, 255);
        g.FillRect(30, 0, 10, 10);
    });
    EXPECT_EQ(picture.Rgb(5, 5), WHITE);
    EXPECT_EQ(picture.Rgb(15, 5), RED);
    EXPECT_NEAR(picture.Rgb(25, 5) / 65536.0, 128, 1);
    // Dividing by 65536 leaves the red part. The fill's own red of 128 is halved again by the
    // alpha of 128: 128 * 128 / 255 is about 64. The 20 pushed before it has no effect.
    EXPECT_NEAR(picture.Rgb(35, 5) / 65536.0, 64, 1);
}

TEST_F(GraphicsTest, ImagesFlipAndTurnClockwiseAboutTheirCentre) {
    const auto draw = [&](int flip, float degrees) {
        return Paint([&] {
            g.SetFlipMode(flip);
            g.SetRotate(degrees, 0, 0);
            g.DrawScaledImage(*flag, 40, 45, 20, 10, 0, 0, 2, 2);
        });
    };
    EXPECT_EQ(draw(FLIP_NONE, 0).Rgb(41, 46), RED);
    EXPECT_EQ(draw(FLIP_HORIZONTAL, 0).Rgb(58, 46), RED);
    EXPECT_EQ(draw(FLIP_VERTICAL, 0).Rgb(41, 53), RED);
    const Bitmap turned = draw(FLIP_NONE, 90);
    // A quarter turn about the centre (50, 50) makes the box of 20 by 10 into one of 10 by 20. Red
    // moves from the top left to the top right, and green from there to the bottom right.
    EXPECT_EQ(Ink(turned), Rect(45, 40, 10, 20));
    EXPECT_EQ(turned.Rgb(53, 41), RED);
    EXPECT_EQ(turned.Rgb(53, 58), GREEN);
}

TEST_F(GraphicsTest, ImagesDecodeAtFirstUseAndAgainAfterDispose) {
    const auto draw = [&] { g.DrawImage(*flag, 0, 0); };
    // The first pass only sets off the decoding and shows nothing; the picture appears from the
    // second one on.
    EXPECT_EQ(Ink(Paint(draw)), Rect());
    EXPECT_EQ(Paint(draw).Rgb(0, 0), RED);

    flag->Dispose();
    // This texture is likely to take the freed one's address.
    const auto other = Picture(2, 2, {OPAQUE | GREEN});
    other->Active();
    // Loads the texture by hand, so one Paint() is enough here. If anything still went by the old
    // texture's address, the other picture could show up instead of red.
    flag->Active();
    EXPECT_EQ(Paint(draw).Rgb(0, 0), RED);
}

TEST_F(GraphicsTest, TextIsTranslatedThenAnchoredByItsWidth) {
    EXPECT_EQ(g.StringWidth("aあ體"), 30);
    // Half-width letters take half the font size and full-width ones all of it: 4 + 8 + 8 at size
    // 8.
    EXPECT_EQ(Font(8).StringWidth("aあ體"), 20);

    const Bitmap plain = Paint([&] { g.DrawString("Yes", 11, 14); }, 3);
    // Makes sure there is text to see, as two empty pictures would also be equal below.
    EXPECT_GT(Ink(plain).W, 40);
    Language::SetTable({{"はい"}, {"Yes"}});
    Language::SetCurrent(Language::ENGLISH);
    // "Yes" is 18 wide and 12 high, so centred on (20, 20) it begins at (11, 14), as does the one
    // that ends at (29, 26). Anchoring by the two full-width letters of the original, 24 wide,
    // would begin at 8.
    EXPECT_TRUE(Paint([&] { g.DrawString("はい", 20, 20, ANCHOR_CENTER | ANCHOR_MIDDLE); }, 3) == plain);
    EXPECT_TRUE(Paint([&] { g.DrawString("はい", 29, 26, ANCHOR_RIGHT | ANCHOR_BOTTOM); }, 3) == plain);
}

TEST_F(GraphicsTest, TextIsCutAtTheTopClipAlone) {
    const Bitmap picture = Paint(
        [&] {
            g.PushClip(0, 0, 50, 50);
            // Marks the large clip, so that text which went by any mark at all would spill out of
            // the small one. At scale 4 the small clip is 12, 16, 20 and 24 pixels.
            g.FillStencil();
            g.PushClip(3, 4, 5, 6);
            g.DrawString("■■", 0, 0);
        },
        4);
    EXPECT_EQ(Ink(picture), Rect(12, 16, 20, 24));
}

TEST_F(GraphicsTest, SmallTextGetsAnOutlineOnePixelWide) {
    const auto draw = [&](int size, std::uint32_t outline) {
        return Paint(
            [&] {
                g.SetFont(Font(size));
                g.DrawStringBold("■", 10, 10, OPAQUE | outline);
            },
            4);
    };
    // A black outline can't be seen on black, so this is the box of the letter alone. The red one
    // then adds 4 screen pixels on each side, which is one game pixel.
    const Rect body = Ink(draw(12, BLACK));
    const Bitmap outlined = draw(12, RED);
    EXPECT_EQ(Ink(outlined), Rect(body.X - 4, body.Y - 4, body.W + 8, body.H + 8));
    EXPECT_EQ(outlined.Rgb(body.X - 2, body.Y + 9), RED);
    EXPECT_EQ(outlined.Rgb(body.X + 9, body.Y + 9), WHITE);
    // At size 14 the outline's colour makes no difference, so none is drawn.
    EXPECT_TRUE(draw(14, RED) == draw(14, BLACK));
}

}  // namespace
}  // namespace kabbit
