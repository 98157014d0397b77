// The drawing context's state. Shapes and the stencil are in GraphicsShape.cpp, images and text in GraphicsImage.cpp.

#include "library/ui/Graphics.h"

#include "library/util/Numeric.h"

namespace kabbit::library::ui {
namespace {

// For stacks whose top is the value in force. Popping an empty one does nothing.
template <class T>
void Drop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

// For state whose current value lives outside the stack, which holds just the saved ones. With
// nothing saved, the current value stays.
template <class T>
void Restore(std::vector<T>& stack, T& value) {
    if (stack.empty()) return;
    value = stack.back();
    stack.pop_back();
}

}  // namespace

// Empties the stacks as well as resetting current values, so a push without its pop does not leak
// into later drawing.
void Graphics::InitRender(float scale, const RectF& renderRect) {
    renderScale_ = scale;
    renderPos_ = {renderRect.X, renderRect.Y};
    renderRect_ = {0, 0, renderRect.W, renderRect.H};
    scale_.clear();
    origin_.clear();

    SetColor(0, 0, 0, 255);
    colorStack_.clear();
    alpha_.clear();
    blendColor_.clear();

    flipmode_ = FLIP_NONE;
    SetRenderMode();
    font_.Init();
    fontStack_.clear();

    clips_.clear();
    imgClips_.clear();
    dummyClip_ = false;
    GLClear();
}

Graphics::ColorF Graphics::ArgbToColor(int argb) {
    // The shift comes before the mask, which removes the sign bits of a negative `argb`.
    // 0x80FF0000 gives red 1, green 0, blue 0 and alpha 128 / 255, about 0.5.
    const auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

void Graphics::PushColor(int color) {
    colorStack_.push_back(color_);
    color_ = color;
}

void Graphics::PopColor() {
    Restore(colorStack_, color_);
}

Graphics::ColorF Graphics::Tint() const {
    // The top entries alone count; nested alphas are not multiplied together. Empty stacks mean
    // opaque white, which leaves a colour unchanged in GetRenderColor.
    const int blend = blendColor_.empty() ? 0xFFFFFF : blendColor_.back();
    const int alpha = alpha_.empty() ? 255 : alpha_.back();
    return ArgbToColor(alpha << 24 | blend);
}

Graphics::ColorF Graphics::GetRenderColor() const {
    const auto [r, g, b, a] = ArgbToColor(color_);
    const ColorF tint = Tint();
    return {r * tint[0], g * tint[1], b * tint[2], a * tint[3]};
}

void Graphics::PushAlpha(int a) {
    alpha_.push_back(Channel(a));
}

void Graphics::PopAlpha() {
    Drop(alpha_);
}

void Graphics::PushBlendColor(int color) {
    blendColor_.push_back(color & 0xFFFFFF);
}

void Graphics::PopBlendColor() {
    Drop(blendColor_);
}

void Graphics::PushScale(float s) {
    scale_.push_back(s);
}

void Graphics::PopScale() {
    Drop(scale_);
}

void Graphics::SetScale(float s) {
    scale_.assign(1, s);
}

void Graphics::SetOrigin(float x, float y) {
    origin_.assign(1, {x, y});
}

void Graphics::PushOrigin(float x, float y) {
    origin_.push_back({x, y});
}

void Graphics::AddPushOrigin(float x, float y) {
    // PushOrigin replaces the origin, while this adds to it: (5, 5) on an origin of (10, 20)
    // pushes (15, 25).
    PushOrigin(OriginFX() + x, OriginFY() + y);
}

void Graphics::PopOrigin() {
    Drop(origin_);
}

int Graphics::OriginX() const {
    return ToInt(OriginFX());
}

int Graphics::OriginY() const {
    return ToInt(OriginFY());
}

void Graphics::SetDrawPos(float& x, float& y) const {
    const auto [originX, originY] = GetOrigin();
    const float scale = RenderScale();
    // With origin 10, scale 2 and render position 100, x = 5 becomes (5 + 10) * 2 + 100 = 130.
    x = (x + originX) * scale + renderPos_[0];
    y = (y + originY) * scale + renderPos_[1];
}

RectF Graphics::ToScreen(float x, float y, float w, float h) const {
    SetDrawPos(x, y);
    const float scale = RenderScale();
    return {x, y, w * scale, h * scale};
}

void Graphics::PushClip(float x, float y, float w, float h) {
    // The origin is added now, so later origin changes do not move the clip. An outer clip is
    // replaced, not intersected.
    clips_.emplace_back(x + OriginFX(), y + OriginFY(), w, h);
}

void Graphics::SetClip(float x, float y, float w, float h) {
    ClearClip();
    PushClip(x, y, w, h);
}

void Graphics::PopClip() {
    Drop(clips_);
}

RectF Graphics::ScreenClip() const {
    // Needs a pushed clip, as back() on an empty vector is undefined. The clip already includes
    // the origin.
    const RectF& clip = clips_.back();
    const float scale = RenderScale();
    return {clip.X * scale + renderPos_[0], clip.Y * scale + renderPos_[1], clip.W * scale, clip.H * scale};
}

bool Graphics::CalcClipRect(float& x, float& y, float& w, float& h) const {
    // Without a clip the caller's rectangle stays as it is, and just its size is tested.
    if (!clips_.empty()) {
        const RectF& clip = clips_.back();
        x = clip.X;
        y = clip.Y;
        w = clip.W;
        h = clip.H;
    }
    return w > 0 && h > 0;
}

void Graphics::PushImgClip(float x, float y, float w, float h) {
    imgClips_.emplace_back(x + OriginFX(), y + OriginFY(), w, h);
}

void Graphics::SetImgClip(float x, float y, float w, float h) {
    ClearImgClip();
    PushImgClip(x, y, w, h);
}

void Graphics::PopImgClip() {
    Drop(imgClips_);
}

// Trims the destination, which must include the origin as the clip does, and the source in
// proportion. Drawing source (0, 0, 10, 10) to (0, 0, 20, 20) with the left 5 pixels clipped gives
// destination (5, 0, 15, 20) and source (2.5, 0, 7.5, 10).
bool Graphics::CalcClipImg(RectF& destination, RectF& source) const {
    const RectF clip = imgClips_.empty() ? destination : imgClips_.back();
    const float left = std::max(destination.X, clip.X);
    const float top = std::max(destination.Y, clip.Y);
    const float w = std::min(destination.Right(), clip.Right()) - left;
    const float h = std::min(destination.Bottom(), clip.Bottom()) - top;
    // Also catches an empty destination, which would divide by zero below.
    if (w <= 0 || h <= 0) return false;

    const float scaleX = source.W / destination.W;
    const float scaleY = source.H / destination.H;
    source = {source.X + (left - destination.X) * scaleX, source.Y + (top - destination.Y) * scaleY, w * scaleX,
              h * scaleY};
    destination = {left, top, w, h};
    return true;
}

void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
    // Saved modes are dropped, so an unmatched PopRenderMode keeps the mode set here.
    renderModeStack_.clear();
    renderMode_ = {op, Channel(srcRatio), Channel(dstRatio)};
}

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
    renderModeStack_.push_back(renderMode_);
    renderMode_ = {op, Channel(srcRatio), Channel(dstRatio)};
}

void Graphics::PopRenderMode() {
    Restore(renderModeStack_, renderMode_);
}

void Graphics::PushFont() {
    fontStack_.push_back(font_);
}

void Graphics::PushFont(const Font& f) {
    PushFont();
    SetFont(f);
}

void Graphics::PopFont() {
    Restore(fontStack_, font_);
}

}  // namespace kabbit::library::ui
