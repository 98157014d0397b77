/*
 * Draws numbers and times as rows of equal-width glyphs and measures them. A value becomes text in
 * a stack buffer, the text gives the width, the width anchors the row, and then each character
 * takes its cell and moves x along. Numbers with decimals share one layout and differ only in the
 * call that draws a glyph. Times are put together from whole-number draws.
 */
#include <algorithm>
#include <charconv>

#include "ext/util/LibMath.h"
#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Utf8.h"
#include "main/R.h"

namespace kabbit::Lib {
namespace {

/// The decimal point overlaps each of its neighbours by this much.
constexpr float POINT_OVERLAP = 1;
constexpr float COLON_DROP = 0.25f;
// Bounds the text of a float: a sign, 39 digits, the point and 16 decimals make 57 characters,
// which fit the 64 of `Digits`.
constexpr int MAX_DECIMALS = 16;
constexpr int SECONDS_PER_HOUR = 3600;

/// A number's text on the stack.
class Digits {
public:
    explicit Digits(std::int64_t value) { Finish(std::to_chars(text_.begin(), text_.end(), value)); }
    Digits(float value, int decimals) {
        Finish(std::to_chars(text_.begin(), text_.end(), value, std::chars_format::fixed, decimals));
    }

    std::string_view View() const { return {text_.data(), size_}; }

private:
    void Finish(std::to_chars_result result) { size_ = result.ptr - text_.data(); }

    // The largest float has 39 digits before the point.
    std::array<char, 64> text_;
    std::size_t size_ = 0;
};

/// The size of one glyph.
Sprite Cell(const Motion& motion) {
    return motion.GetSprite(0, 0).value_or(Sprite{});
}

int GlyphOf(char character) {
    return character - '0';
}

int CellsWidth(int cells, const Motion& motion, int padding) {
    // Padding goes between cells only: 3 cells of 8 with a padding of 2 take 28.
    return cells * (Cell(motion).W + padding) - padding;
}

template <class DrawGlyph>
NumArea DrawDecimals(const Motion& motion, float value, float x, float y, int anchor, int length, float scale,
                     DrawGlyph drawGlyph) {
    // At least one decimal is kept, so a finite number has a point and the overlap taken off the
    // width holds.
    const Digits digits(value, Clamp(length, 1, MAX_DECIMALS));
    std::string_view text = digits.View();
    // With one decimal, -0.04 prints as -0.0; without the minus it is laid out like 0.0.
    if (text.starts_with("-0")) text.remove_prefix(1);

    const Sprite cell = Cell(motion);
    const float step = cell.W * scale;
    const float width = step * static_cast<float>(text.size() - (text.starts_with('-') ? 1 : 0)) - 2 * POINT_OVERLAP;
    AnchorPosF(x, y, width, cell.H * scale, anchor);
    const NumArea area{x, y, width};

    for (const char character : text) {
        // The point is drawn one pixel back and the next digit follows one pixel closer. For 12.5
        // with a step of 8, the glyphs start at 0, 8, 15 and 22, and the row ends at 30, the width
        // computed above.
        if (character == '.') {
            drawGlyph(GLYPH_POINT, x - POINT_OVERLAP, y);
            x += step - 2 * POINT_OVERLAP;
        } else {
            drawGlyph(GlyphOf(character), x, y);
            x += step;
        }
    }
    return area;
}

}  // namespace

NumArea DrawNum(Graphics& g, const Motion& motion, std::string_view value, float px, float py, int padding, int anchor,
                float scale) {
    const Sprite cell = Cell(motion);
    const float step = cell.W * scale + padding;
    const float width = step * static_cast<float>(value.size()) - padding;
    AnchorPosF(px, py, width, cell.H * scale, anchor);
    const NumArea area{px, py, width};

    for (const char character : value) {
        // A blank draws nothing but still takes its cell, so digits after it keep their place. The
        // row is anchored already, so each glyph is placed by its top left.
        if (character != ' ') DrawMotion(g, motion, px, py, GlyphOf(character), Motion::ALL_LAYERS, ANCHOR_LEFT, scale);
        px += step;
    }
    return area;
}

NumArea DrawNum(Graphics& g, const Motion& motion, std::int64_t value, float x, float y, int padding, int anchor,
                float scale) {
    // The temporary `Digits` lives until the call returns, so its view stays valid while drawing.
    return DrawNum(g, motion, Digits(value).View(), x, y, padding, anchor, scale);
}

NumArea DrawNumF(Graphics& g, const Motion& motion, float value, float px, float py, int anchor, int length,
                 float scale) {
    return DrawDecimals(motion, value, px, py, anchor, length, scale,
                        [&](int glyph, float x, float y) { motion.Draw(g, x, y, glyph); });
}

NumArea DrawDamageNum(Graphics& g, int color, float value, float px, float py, int anchor, int length, float scale) {
    const Motion& sheet = R::Com::NumDamage();
    return DrawDecimals(sheet, value, px, py, anchor, length, scale,
                        [&](int glyph, float x, float y) { DrawMotionUV(g, sheet, x, y, glyph, color); });
}

void DrawTime(Graphics& g, std::int64_t sec, float x, float y, int anchor) {
    DrawTime(g, sec, x, y, anchor, R::Com::NumBlue());
}

void DrawTime(Graphics& g, std::int64_t sec, float x, float y, int anchor, const Motion& motion) {
    const Sprite cell = Cell(motion);
    const bool hasHours = sec >= SECONDS_PER_HOUR;
    const std::int64_t minutes = sec % SECONDS_PER_HOUR / 60;
    const std::int64_t leading = hasHours ? sec / SECONDS_PER_HOUR : minutes;
    // 3725 seconds give 1:02:05 in 7 cells, one for the hour and 3 for each colon with its two
    // digits. 65 seconds give 1:05 in 4 cells.
    AnchorPosF(x, y, cell.W * (GetNumWidth(leading) + (hasHours ? 6 : 3)), cell.H, anchor);

    const auto drawColonAndPair = [&](std::int64_t value) {
        DrawMotion(g, motion, x, y + COLON_DROP, GLYPH_COLON);
        // Drawing tens and ones apart keeps the leading zero that a single number would drop.
        DrawNum(g, motion, value / 10, x + cell.W, y);
        DrawNum(g, motion, value % 10, x + 2 * cell.W, y);
        x += 3 * cell.W;
    };
    DrawNum(g, motion, leading, x, y);
    x += cell.W * GetNumWidth(leading);
    if (hasHours) drawColonAndPair(minutes);
    drawColonAndPair(sec % 60);
}

int GetNumWidth(std::int64_t num) {
    // Starts at 1 so that 0 counts as one digit. Division goes toward 0, so negative numbers end
    // the loop too: -120 gives 3.
    int digits = 1;
    while ((num /= 10) != 0) ++digits;
    return digits;
}

int GetNumWidth(std::int64_t num, const Motion& motion, int padding, int length) {
    return CellsWidth(std::max(GetNumWidth(num), length), motion, padding);
}

int GetNumWidth(std::string_view num, const Motion& motion, int padding, int length) {
    return CellsWidth(std::max(Utf8::Length(num), length), motion, padding);
}

}  // namespace kabbit::Lib
