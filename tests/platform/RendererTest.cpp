/*
 * Draws into a 200 by 100 frame of the headless host and checks single pixels, amounts of ink or
 * whole pictures. The fixture's helpers turn rectangles, textures and labels into renderer calls,
 * and host.Capture runs a block of them and returns the Bitmap. Calls are gathered into batches,
 * so several cases check that order, clipping and textures come out right even though drawing
 * happens later. The text cases compare pictures with each other where possible, which keeps them
 * free of stored images.
 */
#include <set>

#include "platform/common/PixelFont.h"
#include "support/HostFixture.h"
#include "support/Samples.h"

namespace kabbit::platform {
namespace {

constexpr Color WHITE{1, 1, 1};
constexpr Color RED{1, 0, 0};
constexpr ScreenRect SCREEN{0, 0, 200, 100};

// Counts the pixels that aren't black in the columns from left up to, but not including, right,
// over the full height.
int CountInk(const Bitmap& frame, int left, int right) {
    int count = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = left; x < right; ++x) count += frame.Rgb(x, y) != 0;
    }
    return count;
}

class RendererTest : public HostFixture {
protected:
    RendererTest() { renderer.Resize(200, 100); }

    void Draw(Program program, const ScreenRect& rect, Color color = WHITE, const Texture* texture = nullptr) {
        renderer.DrawQuad(program, texture, QuadOf(rect, color));
    }
    std::unique_ptr<Texture> Load(std::string_view file) {
        return renderer.CreateTexture(AsBytes(file), Filter::Point);
    }
    Bitmap Text(std::string_view text, int size, std::optional<ScreenRect> clip = std::nullopt) {
        return host.Capture([&] { renderer.DrawLabel({text, &font, size, 0, 10, WHITE, clip}); });
    }

    ScreenRenderer& renderer = host.GetRenderer();
    // No asset is added under this name, so the text comes from the fallback font.
    Typeface& font = renderer.LoadTypeface("Fonts/Absent");
    /// Red and green above white and transparent.
    std::string checker = Samples::Png(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFFFFFFFF, 0x00000000});
};

TEST_F(RendererTest, ClipMarksAddUpUntilTheStencilIsCleared) {
    const Bitmap frame = host.Capture([&] {
        Draw(Program::Clip, {0, 0, 10, 10});
        Draw(Program::Clip, {20, 0, 10, 10});
        Draw(Program::Clip, {40, 0, 10, 10});
        // The red shape ends at x = 35 and so shows through the first two marks but not the third.
        // After the clear only the second mark is set again, and the white shape starts at y = 5,
        // so the top half of that square stays red.
        Draw(Program::ClipShape, {0, 0, 35, 100}, RED);
        Draw(Program::StencilClear, SCREEN);
        Draw(Program::Clip, {20, 0, 10, 10});
        Draw(Program::ClipShape, {0, 5, 200, 100});
    });
    EXPECT_EQ(frame.Rgb(9, 9), 0xFF0000u) << "the first mark, gone by the second shape";
    EXPECT_EQ(frame.Rgb(20, 0), 0xFF0000u);
    EXPECT_EQ(frame.Rgb(20, 9), 0xFFFFFFu) << "marked again after the clear";
    // Two squares of 10 by 10 pixels make 200. The third mark and the clear must add nothing.
    EXPECT_EQ(CountInk(frame, 0, 200), 200) << "marking and clearing draw nothing";
}

TEST_F(RendererTest, TexturesAreUprightTintedAndBlended) {
    const auto texture = Load(checker);
    const Bitmap frame = host.Capture([&] {
        Draw(Program::Shape, SCREEN, {0, 0, 1});
        Draw(Program::Texture, {0, 0, 20, 20}, WHITE, texture.get());
        // This quad is tinted red with an alpha of 0.2. Over blue, its white texel gives 0.2 * 255
        // = 51 (0x33) of red and leaves 0.8 * 255 = 204 (0xCC) of blue.
        Draw(Program::Texture, {20, 0, 20, 20}, {1, 0, 0, 0.2f}, texture.get());
    });
    EXPECT_EQ(frame.Rgb(9, 9), 0xFF0000u);
    EXPECT_EQ(frame.Rgb(10, 9), 0x00FF00u);
    EXPECT_EQ(frame.Rgb(9, 10), 0xFFFFFFu);
    // The transparent texel lets the blue background through.
    EXPECT_EQ(frame.Rgb(10, 10), 0x0000FFu);
    EXPECT_EQ(frame.Rgb(25, 15), 0x3300CCu);
}

TEST_F(RendererTest, AQuadCanBeTurnedAndItsTextureDroppedWithinTheFrame) {
    const Bitmap frame = host.Capture([&] {
        Quad turned = QuadOf({0, 0, 20, 20}, WHITE);
        // Maps (x, y) to (20 - y, x), a quarter turn clockwise, while the texture coordinates stay
        // with their corners. Red moves from the top left to the top right, and green from there
        // to the bottom right.
        for (Vertex& corner : turned) corner = {20 - corner.y, corner.x, corner.u, corner.v, WHITE};
        // The texture is destroyed at the end of this statement, before the frame is complete. The
        // one created on the next line must not show up in its place.
        renderer.DrawQuad(Program::Texture, Load(checker).get(), turned);
        Draw(Program::Texture, {30, 0, 5, 5}, WHITE, Load(Samples::Png(1, 1, {0xFF123456})).get());
    });
    EXPECT_EQ(frame.Rgb(15, 5), 0xFF0000u);
    EXPECT_EQ(frame.Rgb(15, 15), 0x00FF00u);
    EXPECT_EQ(frame.Rgb(32, 2), 0x123456u);
}

// The sv suffix keeps the zero bytes within the picture, where a plain C string would end at the
// first.
TEST_F(RendererTest, DecodesATransparentGifAndSurvivesRubbish) {
    using namespace std::string_view_literals;
    // Two pixels: red, then the palette's transparent green.
    const auto gif =
        Load("GIF89a\2\0\1\0\x80\0\0\xFF\0\0\0\xFF\0\x21\xF9\4\1\0\0\1\0,\0\0\0\0\2\0\1\0\0\2\2\x44\x0A\0;"sv);
    ASSERT_EQ(gif->Width(), 2);
    const Bitmap frame = host.Capture([&] { Draw(Program::Texture, {0, 0, 2, 1}, WHITE, gif.get()); });
    EXPECT_EQ(frame.Rgb(0, 0), 0xFF0000u);
    EXPECT_EQ(frame.Rgb(1, 0), 0u);

    // Data that can't be decoded gives a texture of 1 by 1 and no exception, so the caller still
    // has something to draw.
    EXPECT_EQ(Load("")->Width(), 1);
    EXPECT_EQ(Load("not a picture")->Height(), 1);
}

TEST_F(RendererTest, PrimitivesUnderOneClipShareADrawCall) {
    const auto texture = Load(checker);
    host.Capture([&] {
        // The 50 marks, 50 textured quads and 17 labels must come to three draw calls. Neither
        // repeating the same mark nor the red colour of the first label may split a batch.
        for (int i = 0; i < 50; ++i) {
            Draw(Program::Clip, {0, 0, 30, 30});
            Draw(Program::ClipTexture, {1.0f * i, 0, 2, 2}, WHITE, texture.get());
        }
        for (int i = 0; i < 17; ++i) renderer.DrawLabel({"Kabbit", &font, 12, 1.0f * i, 0, i ? WHITE : RED});
    });
    EXPECT_EQ(host.DrawCalls(), 3);
}

TEST_F(RendererTest, MeasuresHalfAndFullWidthCharacters) {
    // Half-width characters take half the size and full-width ones all of it: five times 6 is 30,
    // four times 12 is 48, and 4.5 + 9 is 13.5. For several lines the widest counts, here three
    // characters of 12.
    EXPECT_EQ(font.Measure("Lv 9ｱ", 12), 30);
    EXPECT_EQ(font.Measure("あ森們～", 12), 48);
    EXPECT_EQ(font.Measure("aあ", 9), 13.5f);
    EXPECT_EQ(font.Measure("ab\nabc\na", 24), 36);
}

TEST_F(RendererTest, DrawsEveryScriptWithGlyphsOfItsOwn) {
    // The set starts with the pictures of a missing glyph and of a blank. An insertion then fails
    // for a character that looks like either of them, or like one drawn before it.
    std::set<std::vector<std::uint8_t>> shapes{Text("\U0010FFFD", 24).rgba, Text(" ", 24).rgba};
    for (const char* character : {"K", "g", "é", "ｱ", "あ", "森", "～", "們", "獎"}) {
        const Bitmap frame = Text(character, 24);
        EXPECT_TRUE(shapes.insert(frame.rgba).second) << character << " is blank, missing or another's glyph";
        // No ink may lie beyond the measured width, or neighbouring characters would overlap.
        EXPECT_EQ(CountInk(frame, static_cast<int>(font.Measure(character, 24)), 200), 0) << character;
    }
}

TEST_F(RendererTest, TextIsCrispAtWholeScalesAndKeepsItsWeightBetweenThem) {
    // Adds up the red channel, which for white text on black is the coverage, and scales the sum
    // back to size 12. At size 24 the text covers four times the area, and 144 / 576 undoes that.
    const auto weight = [&](int size) {
        const Bitmap frame = Text("森K", size);
        double sum = 0;
        for (std::size_t i = 0; i < frame.rgba.size(); i += Bitmap::BYTES_PER_PIXEL) sum += frame.rgba[i] / 255.0;
        return sum * 144 / (size * size);
    };
    const int ink = CountInk(Text("森K", 12), 0, 200);
    // Size 48 is four times 12, so each pixel becomes a block of 4 by 4, which is 16 times the
    // ink. Any blurred edge would raise the count.
    EXPECT_EQ(CountInk(Text("森K", 48), 0, 200), ink * 16);
    for (const int size : {21, 28, 33, 40}) EXPECT_NEAR(weight(size), ink, ink * 0.02) << size;
}

TEST_F(RendererTest, ALabelIsCutExactlyAtItsClip) {
    const Bitmap whole = Text("森森", 48);
    // The clip runs from x = 10 to 65 and the two glyphs from 0 to 96, so its left edge cuts the
    // first glyph and its right edge the second.
    const Bitmap cut = Text("森森", 48, ScreenRect{10, 0, 55, 100});
    EXPECT_EQ(CountInk(cut, 10, 65), CountInk(whole, 10, 65));
    EXPECT_EQ(CountInk(cut, 0, 200), CountInk(cut, 10, 65));
}

TEST_F(RendererTest, TextStaysRightWhenTheAtlasOverflows) {
    const Bitmap before = Text("森", 24);
    std::string many;
    // Encodes the 5120 characters from U+4E00 to U+61FF as three UTF-8 bytes each, U+4E00 as E4 B8
    // 80. 森 is U+68EE and so isn't among them.
    for (int c = 0x4E00; c < 0x6200; ++c)
        many += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 63)), char(0x80 | (c & 63))};
    // The long label lies at y = 200, below the frame, so it fills the atlas without leaving ink.
    // The label queued before it must keep its glyph all the same.
    const Bitmap after = host.Capture([&] {
        renderer.DrawLabel({"森", &font, 24, 0, 10, WHITE});
        renderer.DrawLabel({many, &font, 24, 0, 200, WHITE});
    });
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(Text("森", 24) == before);
}

TEST_F(RendererTest, AFontInTheBundleComesFirst) {
    AddAsset("Fonts/Own.bdf",
             "STARTFONT 2.1\nFONT own\nSIZE 12 72 72\nFONTBOUNDINGBOX 6 12 0 -2\nSTARTPROPERTIES 2\n"
             "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 1\n"
             "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 2 1 0 0\nBITMAP\nC0\nENDCHAR\nENDFONT\n");
    Typeface& own = renderer.LoadTypeface("Fonts/Own");
    const Bitmap frame = host.Capture([&] { renderer.DrawLabel({"AB", &own, 12, 0, 10, WHITE}); });
    // The bundled font has just an A of two pixels. B is missing from it and must come from the
    // fallback font, one half-width cell further on.
    EXPECT_EQ(CountInk(frame, 0, 6), 2);
    EXPECT_EQ(CountInk(frame, 6, 12), CountInk(Text("B", 12), 0, 6));
}

TEST_F(RendererTest, AMissingFontNamesItsPackage) {
    try {
        // The folder holds no fonts, so the constructor has to throw, and the message must tell
        // the user what to install.
        PixelFont missing(std::nullopt, temp.Path());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string_view(error.what()).ends_with("install xfonts-mplus")) << error.what();
    }
}

TEST(BitmapTest, APngThatIsCutOffAnywhereIsRefused) {
    const std::string file = Samples::Png(2, 2, {0xFF102030});
    ASSERT_TRUE(Bitmap::Decode(AsBytes(file)));
    // Tries every shorter length, the empty file included. A decoder that filled in the missing
    // rows would pass some of them.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(Bitmap::Decode(AsBytes(file).first(size))) << size;
}

}  // namespace
}  // namespace kabbit::platform
