/*
 * Works out positions, clipped areas and colours and passes them to `Graphics`, which keeps the
 * drawing state between calls. A motion draw finds the sprites of a frame, anchors their scaled
 * box and ends in sprite draws, which switch mirroring on, draw the image and switch it off again.
 * Whatever a caller pushes here, be it an origin, a render mode or a clip, it must also pop.
 */
#include "ext/util/LibRender.h"

#include <algorithm>
#include <cmath>

#include "ext/util/LibMath.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "library/util/Numeric.h"

namespace kabbit::Lib {
namespace {

// The centre bit wins over the far-edge bit when both are set; with neither, that axis stays put.
// For ints the half is cut toward zero, so a width of 5 moves x by 2.
template <class T>
void Anchor(T& x, T& y, T w, T h, int anchor) {
    if ((anchor & ANCHOR_CENTER) != 0) {
        x -= w / 2;
    } else if ((anchor & ANCHOR_RIGHT) != 0) {
        x -= w;
    }
    if ((anchor & ANCHOR_MIDDLE) != 0) {
        y -= h / 2;
    } else if ((anchor & ANCHOR_BOTTOM) != 0) {
        y -= h;
    }
}

/// Trims one axis of a rectangle to the clip; false when nothing is left.
bool ClipSpan(float clipStart, float clipSize, float& start, float& size) {
    // The size shrinks first, while `start` still has its old value, so that the far edge stays
    // put. In a clip from 20 to 40, a span from 10 of size 50 becomes 20 of size 40, then of size
    // 20. A span wholly outside ends at 0 or less.
    if (start < clipStart) {
        size -= clipStart - start;
        start = clipStart;
    }
    if (clipStart + clipSize < start + size) size = clipStart + clipSize - start;
    return size > 0;
}

std::optional<Rect> Truncated(const std::optional<RectF>& area) {
    if (!area) return std::nullopt;
    return Rect(ToInt(area->X), ToInt(area->Y), ToInt(area->W), ToInt(area->H));
}

void DrawMotionSprite(Graphics& g, const Motion& motion, const std::optional<Sprite>& sprite, float x, float y,
                      float scaleW, float scaleH) {
    if (Image* img = sprite ? motion.GetImage(*sprite) : nullptr) DrawSprite(g, *img, *sprite, x, y, scaleW, scaleH);
}

}  // namespace

void AnchorPosF(float& x, float& y, float w, float h, int anchor) {
    Anchor(x, y, w, h, anchor);
}

void AnchorPos(int& x, int& y, int w, int h, int anchor) {
    Anchor(x, y, w, h, anchor);
}

void PushOrigin(Graphics& g, float x, float y) {
    g.PushOrigin(x, y);
}

// `Graphics::PushOrigin` sets an absolute origin, so the current one is added to keep nested
// drawing relative to its parent.
void AddPushOrigin(Graphics& g, float x, float y) {
    g.PushOrigin(g.OriginFX() + x, g.OriginFY() + y);
}

void PopOrigin(Graphics& g) {
    g.PopOrigin();
}

// The two weights add up to 255: an alpha of 64 records 64 and 191. It replaces the current mode
// instead of stacking one.
void SetAlpha(Graphics& g, int alpha) {
    alpha = Clamp(alpha, 0, 255);
    g.SetRenderMode(OP_ADD, alpha, 255 - alpha);
}

void PushAlpha(Graphics& g, int alpha) {
    alpha = Clamp(alpha, 0, 255);
    g.PushRenderMode(OP_ADD, alpha, 255 - alpha);
}

void PushDarkAlpha(Graphics& g, int alpha) {
    g.PushRenderMode(OP_REPL, Clamp(alpha, 0, 255), 0);
}

void PopAlpha(Graphics& g) {
    g.PopRenderMode();
}

void ClearAlpha(Graphics& g) {
    g.SetRenderMode();
}

void PushClip(Graphics& g, float x, float y, float w, float h) {
    g.PushClip(x, y, w, h);
}

void PushClip(Graphics& g, const RectF& clip) {
    g.PushClip(clip.X, clip.Y, clip.W, clip.H);
}

void PopClip(Graphics& g) {
    g.PopClip();
}

std::optional<RectF> ClipAreaF(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h) {
    if (!ClipSpan(clipX, clipW, x, w) || !ClipSpan(clipY, clipH, y, h)) return std::nullopt;
    return RectF(x, y, w, h);
}

std::optional<Rect> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y, float w, float h) {
    return Truncated(ClipAreaF(clipX, clipY, clipW, clipH, x, y, w, h));
}

std::optional<RectF> ClipAreaF(Graphics& g, float x, float y, float w, float h) {
    // The clip is absolute while x and y are relative to the origin, so the origin is taken off
    // first: a clip at 100 under an origin of 80 is 20 to the caller.
    const RectF clip = g.GetClip();
    return ClipAreaF(clip.X - g.OriginX(), clip.Y - g.OriginY(), clip.W, clip.H, x, y, w, h);
}

std::optional<Rect> ClipArea(Graphics& g, float x, float y, float w, float h) {
    return Truncated(ClipAreaF(g, x, y, w, h));
}

RectF DrawMotion(Graphics& g, const Motion& motion, float x, float y, int frame, int layer, int anchor, float scale) {
    return DrawScaleMotion(g, motion, x, y, frame, layer, anchor, scale, scale);
}

RectF DrawScaleMotion(Graphics& g, const Motion& motion, float x, float y, int frame, int layer, int anchor,
                      float scaleW, float scaleH) {
    if (frame < 0) frame = motion.GetCurFrame();
    const bool allLayers = layer == Motion::ALL_LAYERS;
    const RectF box =
        allLayers ? motion.GetBoundingRect(frame) : Rect(motion.GetSprite(frame, layer).value_or(Sprite{}));
    const float width = box.W * scaleW;
    const float height = box.H * scaleH;
    // The box's own offset plays no part in the shift and is added only in the result. With X 4, W
    // 20, a scale of 2 and a centred x of 100, x becomes 80 and the returned left edge 88.
    AnchorPosF(x, y, width, height, anchor);

    // For a single layer both bounds are that layer, so the loop runs once. Otherwise higher
    // layers are drawn over lower ones.
    const int last = allLayers ? motion.LayerCount() - 1 : layer;
    for (int line = allLayers ? 0 : layer; line <= last; ++line) {
        DrawMotionSprite(g, motion, motion.GetSprite(frame, line), x, y, scaleW, scaleH);
    }
    return {box.X * scaleW + x, box.Y * scaleH + y, width, height};
}

void DrawSprite(Graphics& g, const ResourceManager& res, const Sprite& sp, float x, float y, float scaleW,
                float scaleH) {
    if (sp.TexId >= 0) DrawSprite(g, res.GetImage(sp.TexId), sp, x, y, scaleW, scaleH);
}

void DrawSprite(Graphics& g, Image& img, const Sprite& sp, float x, float y, float scaleW, float scaleH) {
    if (sp.TexId < 0) return;
    StartSprite(g, sp);
    // Position and size are cut separately, and the source rectangle stays unscaled. An offset of
    // 3 at scale 1.5 from x 10.2 gives 14.7, drawn at 14.
    g.DrawScaledImage(img, std::trunc(sp.X * scaleW + x), std::trunc(sp.Y * scaleH + y), std::trunc(sp.W * scaleW),
                      std::trunc(sp.H * scaleH), sp.U, sp.V, sp.W, sp.H);
    EndSprite(g, sp);
}

void DrawSprite(Graphics& g, Image& img, const Sprite& sp, float x, float y, int anchor) {
    if (sp.TexId < 0) return;
    x += sp.X;
    y += sp.Y;
    AnchorPosF(x, y, sp.W, sp.H, anchor);
    StartSprite(g, sp);
    g.DrawImage(img, x, y, sp.U, sp.V, sp.W, sp.H);
    EndSprite(g, sp);
}

void StartSprite(Graphics& g, const Sprite& sp) {
    if (const int flip = GetSpriteFlip(sp); flip != FLIP_NONE) g.SetFlipMode(flip);
}

// Goes back to no flip, not to the mode before `StartSprite`, so a flip set by the caller does not
// outlast a mirrored sprite.
void EndSprite(Graphics& g, const Sprite& sp) {
    if (GetSpriteFlip(sp) != FLIP_NONE) g.SetFlipMode(FLIP_NONE);
}

int GetSpriteFlip(const Sprite& sp) {
    return (sp.ReverseU ? FLIP_HORIZONTAL : 0) | (sp.ReverseV ? FLIP_VERTICAL : 0);
}

void DrawMotionUV(Graphics& g, const Motion& motion, float ofsX, float ofsY, int imgU, int imgV, int flip, Image* img,
                  float scale, int anchor) {
    DrawScaleMotionUV(g, motion, ofsX, ofsY, imgU, imgV, flip, img, scale, scale, anchor);
}

void DrawMotionUV(Graphics& g, const ResourceManager& res, int motion, float ofsX, float ofsY, int imgU, int imgV,
                  int flip, Image* img, float scale, int anchor) {
    DrawMotionUV(g, res.GetMotion(motion), ofsX, ofsY, imgU, imgV, flip, img, scale, anchor);
}

void DrawScaleMotionUV(Graphics& g, const Motion& motion, float ofsX, float ofsY, int imgU, int imgV, int flip,
                       Image* img, float scaleW, float scaleH, int anchor) {
    const std::optional<Sprite> cell = motion.GetSprite(0, 0);
    if (cell && !img) img = motion.GetImage(*cell);
    if (!cell || !img) return;

    float x = cell->X * scaleW + ofsX;
    float y = cell->Y * scaleH + ofsY;
    const float w = cell->W * scaleW;
    const float h = cell->H * scaleH;
    AnchorPosF(x, y, w, h, anchor);

    // The caller's flip replaces the sprite's own instead of combining with it.
    if (flip == FLIP_NONE) flip = GetSpriteFlip(*cell);
    if (flip != FLIP_NONE) g.SetFlipMode(flip);
    // Cells lie side by side at the first one's size: with U 10 and W 16, column 3 starts at 58.
    g.DrawScaledImage(*img, x, y, w, h, cell->U + imgU * cell->W, cell->V + imgV * cell->H, cell->W, cell->H);
    if (flip != FLIP_NONE) g.SetFlipMode(FLIP_NONE);
}

void SetColor(Graphics& g, int red, int green, int blue, int alpha) {
    g.SetColor(red, green, blue, alpha);
}

std::array<int, 4> GetColorSplitARGB(int color, float ratio) {
    // The mask drops the sign bits that the shift copies in when alpha is 128 or more. At a ratio
    // of 1.5, 128 becomes 192, and 200 would be 300 and is capped.
    const auto channel = [&](int shift) { return std::min(ToInt((color >> shift & 0xFF) * ratio), 255); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

int BlendColor(int now, int next, int length, int frame) {
    const std::array<int, 4> from = GetColorSplitARGB(now);
    const std::array<int, 4> to = GetColorSplitARGB(next);
    // Fading each channel by itself keeps one from carrying into the next, as fading the packed
    // int would. Alpha is first in the split but last in `GetColorOfRGB`.
    const auto channel = [&](int i) { return Graph::Easing(from[i], to[i], length, frame, 0); };
    return Graphics::GetColorOfRGB(channel(1), channel(2), channel(3), channel(0));
}

void FillRect(Graphics& g, float x, float y, float width, float height, int colorLT, int colorLB, int colorRT,
              int colorRB) {
    // The corners run clockwise from the top left, so the triangles share the diagonal from top
    // right to bottom left. The colours below must follow that order, not the parameters'.
    static constexpr std::array TRIANGLES{0, 1, 3, 1, 2, 3};
    const std::array<float, 12> corners{x, y, 0, x + width, y, 0, x + width, y + height, 0, x, y + height, 0};
    g.FillPolygon(corners, std::array{colorLT, colorRT, colorRB, colorLB}, TRIANGLES);
}

void FillVerticalRect(Graphics& g, float x, float y, float width, float height, int colorTop, int colorBottom) {
    FillRect(g, x, y, width, height, colorTop, colorBottom, colorTop, colorBottom);
}

void FillHorizontalRect(Graphics& g, float x, float y, float width, float height, int colorLeft, int colorRight) {
    FillRect(g, x, y, width, height, colorLeft, colorLeft, colorRight, colorRight);
}

}  // namespace kabbit::Lib
