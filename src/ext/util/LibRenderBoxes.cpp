/*
 * Draws stretched boxes, gauges and scroll bars. A box is anchored first and then hands its inside
 * to a callback under a pushed origin, which is popped right after. A scroll bar turns its scroll
 * position into a thumb with a start and a length, then paints flat rectangles, with the track or
 * frame first and the thumb on top.
 */
#include <algorithm>
#include <cmath>

#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"

namespace kabbit::Lib {
namespace {

constexpr int TRACK_COLOR = Graphics::GetColorOfRGB(82, 89, 116);
constexpr int THUMB_COLOR = Graphics::GetColorOfRGB(179, 194, 243);
constexpr float BAR_THICKNESS = 3;
constexpr float MIN_THUMB_LENGTH = 2;

constexpr int FRAME_LIGHT = Graphics::GetColorOfRGB(135, 99, 59);
constexpr int FRAME_DARK = Graphics::GetColorOfRGB(81, 68, 47);
constexpr int GRIP_EDGE = Graphics::GetColorOfRGB(122, 223, 75);
constexpr int GRIP_BODY = Graphics::GetColorOfRGB(65, 199, 1);
constexpr int GRIP_SHINE = Graphics::GetColorOfRGB(98, 251, 1);
constexpr int GRIP_SHADE = Graphics::GetColorOfRGB(25, 106, 1);

/// From here on a gauge shows a little more than it holds, so that it looks full in time.
constexpr int NEARLY_FULL = 96;

struct Thumb {
    float position;
    float length;
};

Thumb MeasureThumb(float start, float size, int value, int maximum, int largeChange) {
    // Positions 0 to `maximum` make `maximum` + 1, and a view larger than that fills the whole
    // bar. The 0 keeps the count at 1 or more, so the division is never by 0. With size 100,
    // maximum 19, 5 in view and value 10, the thumb starts at 50 and is 25 long.
    const auto count = static_cast<float>(std::max({maximum, largeChange - 1, 0}) + 1);
    return {value * size / count + start, largeChange * size / count};
}

Thumb MeasurePlainThumb(float start, float size, int value, int maximum, int largeChange) {
    Thumb thumb = MeasureThumb(start, size, value, maximum, largeChange);
    // The length is raised first because the position limit depends on it. With size 100, maximum
    // 999, 10 in view and value 999, the length goes from 1 to 2 and the position from 99.9 back
    // to 98.
    thumb.length = std::max(thumb.length, MIN_THUMB_LENGTH);
    thumb.position = std::min(thumb.position, start + size - thumb.length);
    return thumb;
}

void Fill(Graphics& g, int color, float x, float y, float w, float h) {
    g.SetColor(color);
    g.FillRect(x, y, w, h);
}

void DrawContent(Graphics& g, float x, float y, float w, float h, FuncBox box) {
    if (!box) return;
    AddPushOrigin(g, x, y);
    box(w, h);
    PopOrigin(g);
}

}  // namespace

RectF DrawWide(Graphics& g, const Motion& motion, float x, float y, float width, int anchor, float scale, int layer,
               int height, FuncBox func, bool mini) {
    const auto slice = [&](int frame) { return motion.GetSprite(frame, layer).value_or(Sprite{}); };
    const std::array<Sprite, 3> slices{slice(0), slice(1), slice(2)};
    const float leftW = slices[0].W * scale;
    const float rightW = slices[2].W * scale;
    if (width < leftW + rightW && !mini) return {};

    // Without a given height the box takes the left cap's, while each slice keeps its own. A given
    // height stretches all three and is not scaled.
    const float boxH = height == -1 ? std::trunc(slices[0].H * scale) : height;
    AnchorPosF(x, y, width, boxH, anchor);
    const RectF box(x, y, width, boxH);

    // The middle takes what the caps leave. With `mini` that can be 0 or less; it is then skipped
    // and the right cap comes straight after the left.
    const std::array<float, 3> widths{leftW, width - leftW - rightW, rightW};
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const Sprite& sp = slices[i];
        Image* img = motion.GetImage(sp);
        if (widths[i] <= 0 || !img) continue;
        x += sp.X * scale;
        g.DrawScaledImage(*img, x, y + sp.Y * scale, widths[i], height == -1 ? sp.H * scale : boxH, sp.U, sp.V, sp.W,
                          sp.H);
        x += widths[i];
    }

    DrawContent(g, std::trunc(box.X), std::trunc(box.Y), box.W, box.H, func);
    return box;
}

RectF DrawBox(Graphics& g, float x, float y, float w, float h, FuncBox box, int anchor) {
    AnchorPosF(x, y, w, h, anchor);
    DrawContent(g, x, y, w, h, box);
    return {x, y, w, h};
}

void DrawMater(Graphics& g, const Motion& motion, int ratio, int x, int y) {
    motion.Draw(g, x, y, 0, 0);
    // 96 becomes 98, 97 becomes 99, and 98 or more becomes 100, which also caps the ratio.
    if (ratio >= NEARLY_FULL) ratio = std::min(ratio, 98) + 2;

    const std::optional<Sprite> bar = motion.GetSprite(0, 1);
    Image* img = bar ? motion.GetImage(*bar) : nullptr;
    if (!img) return;
    // The bar is cropped, not squeezed: 60 wide at 50 percent shows its left 30 pixels. At 1
    // percent the width is cut to 0 and nothing is drawn.
    const int width = bar->W * ratio / 100;
    if (width > 0) g.DrawImage(*img, x + bar->X, y + bar->Y, bar->U, bar->V, width, bar->H);
}

std::array<int, 2> FillVerticalScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange) {
    const Thumb thumb = MeasurePlainThumb(y, h, value, maximum, largeChange);
    Fill(g, TRACK_COLOR, x + 0.5f, y + 1, BAR_THICKNESS, h - 2);
    Fill(g, THUMB_COLOR, x + 0.5f, thumb.position, BAR_THICKNESS, thumb.length + 2);
    return {ToInt(thumb.position), ToInt(thumb.length)};
}

std::array<int, 2> DrawVerticalScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange) {
    return FillVerticalScroll(g, x, y, h, value, maximum, largeChange);
}

void FillHorizontallScroll(Graphics& g, float x, float y, float w, int value, int maximum, int largeChange) {
    const Thumb thumb = MeasurePlainThumb(x, w, value, maximum, largeChange);
    Fill(g, TRACK_COLOR, x + 1, y, w - 2, BAR_THICKNESS);
    Fill(g, THUMB_COLOR, thumb.position, y, thumb.length, BAR_THICKNESS);
}

void DrawHorizontallScroll(Graphics& g, float x, float y, float w, int value, int maximum, int largeChange) {
    FillHorizontallScroll(g, x, y, w, value, maximum, largeChange);
}

void DrawSlipScroll(Graphics& g, float x, float y, float h, int value, int maximum, int largeChange) {
    const float inner = h - 2;
    Fill(g, FRAME_LIGHT, x + 1, y, 1, inner - 1);
    Fill(g, FRAME_DARK, x + 2, y, 1, inner - 1);
    Fill(g, FRAME_DARK, x, y, 4, 1);
    Fill(g, FRAME_DARK, x, y + h - 4, 4, 1);

    const Thumb thumb = MeasureThumb(y, inner, value, maximum, largeChange);
    const float top = thumb.position;
    // `MeasureThumb` does not hold the thumb inside the bar, so its length is cut at the inner
    // end. A value past that end leaves just the frame.
    const float length = std::min(thumb.length, y + inner - top);
    if (length <= 0) return;
    // Later fills cover earlier ones: the edge colour survives in the first and last pixel of the
    // two left columns, and the shade in the rightmost column.
    Fill(g, GRIP_EDGE, x, top, 2, length);
    Fill(g, GRIP_BODY, x, top + 1, 1, length - 2);
    Fill(g, GRIP_SHINE, x + 1, top + 1, 1, length - 2);
    Fill(g, GRIP_SHADE, x + 2, top, 2, length);
    Fill(g, GRIP_BODY, x + 2, top, 1, length);
}

}  // namespace kabbit::Lib
