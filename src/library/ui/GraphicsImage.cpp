#include "ext/util/LibRender.h"
#include "library/graph/Graph.h"
#include "library/graphics/Material.h"
#include "library/graphics/Vertices.h"
#include "library/type/Matrix.h"
#include "library/ui/Graphics.h"
#include "library/ui/Image.h"
#include "library/util/Language.h"
#include "library/util/Numeric.h"
#include "platform/Host.h"

namespace kabbit::library::ui {
namespace {

/// The share of the whole texture trimmed from each side of a source rectangle, to keep neighbouring cells out.
constexpr float SOURCE_INSET = 0.001f;
/// Keeps a product such as 3.9999 from truncating to the size below.
constexpr float FONT_SIZE_SLACK = 0.001f;
/// Fonts of this size and up get no outline; each size below it gets one more ring.
constexpr int UNOUTLINED_SIZE = 14;
constexpr std::array<std::array<float, 2>, 8> OUTLINE_DIRECTIONS = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

void Graphics::DrawImage(const Image& img, float x, float y) {
    DrawImage(img, x, y, 0, 0, img.Width(), img.Height());
}

void Graphics::DrawImage(const Image& img, float x, float y, float u, float v, float w, float h) {
    DrawScaledImage(img, x, y, w, h, u, v, w, h);
}

void Graphics::DrawScaledImage(const Image& img, float dx, float dy, float dw, float dh, float sx, float sy, float sw,
                               float sh) {
    img.Active();
    FillStencil();

    RectF box = ToScreen(dx, dy, dw, dh);
    if (flipmode_ & FLIP_HORIZONTAL) box = {box.Right(), box.Y, -box.W, box.H};
    if (flipmode_ & FLIP_VERTICAL) box = {box.X, box.Bottom(), box.W, -box.H};
    Corners corners = GetRectVertext(box.X, box.Y, box.W, box.H);
    if (rotateX_ != 0 || rotateY_ != 0 || rotateZ_ != 0) Turn(corners, box.X + box.W / 2, box.Y + box.H / 2);

    const auto width = static_cast<float>(img.Width());
    const auto height = static_cast<float>(img.Height());
    const Corners uv = GetRectVertext(sx / width + SOURCE_INSET, sy / height + SOURCE_INSET,
                                      sw / width - 2 * SOURCE_INSET, sh / height - 2 * SOURCE_INSET);
    GetMaterial(&img).DrawQuad(MakeQuad(corners, Tint(), uv));
}

void Graphics::SetRotate(float rotateX, float rotateY, float rotateZ) {
    rotateX_ = rotateX;
    rotateY_ = rotateY;
    rotateZ_ = rotateZ;
}

/// Spins within the screen, then tips about the horizontal axis and swings about the vertical one, seen from the front.
void Graphics::Turn(Corners& corners, float centerX, float centerY) const {
    const Matrix3x2 spin = Matrix3x2::Rotation(rotateX_, 0, 0);
    const float tipCos = Graph::Sin(rotateZ_ + 90);
    const float swingCos = Graph::Sin(rotateY_ + 90);
    const float shear = Graph::Sin(rotateZ_) * Graph::Sin(rotateY_);
    for (auto& corner : corners) {
        const auto [x, y] = spin.Transform(corner[0] - centerX, corner[1] - centerY);
        corner = {centerX + x * swingCos - y * shear, centerY + y * tipCos};
    }
}

/// A text that has been translated and measured once, however often its outline draws it.
struct Graphics::Label {
    platform::Label host;
    /// From the anchor to the top-left corner, in screen pixels.
    float offsetX = 0;
    float offsetY = 0;
};

Graphics::Label Graphics::LayOut(std::string_view text, int anchor) const {
    const float scale = RenderScale();
    const float height = font_.GetHeight() * scale;
    Label label{{
        .text = Language::TranslateView(text),
        .typeface = &Font::DefaultTypeface(),
        .size = ToInt(height + FONT_SIZE_SLACK),
        .color = ToHostColor(GetRenderColor()),
    }};
    if (HasRectClip()) {
        const RectF clip = ScreenClip();
        label.host.clip = {clip.X, clip.Y, clip.W, clip.H};
    }
    const bool needsWidth = anchor & (ANCHOR_CENTER | ANCHOR_RIGHT);
    const float width = needsWidth ? font_.StringWidth(label.host.text) * scale : 0;
    Lib::AnchorPosF(label.offsetX, label.offsetY, width, height, anchor);
    return label;
}

void Graphics::DrawLabel(Label& label, float x, float y) const {
    SetDrawPos(x, y);
    label.host.x = x + label.offsetX;
    label.host.y = y + label.offsetY;
    platform::CurrentHost().GetRenderer().DrawLabel(label.host);
}

void Graphics::DrawString(std::string_view text, float x, float y, int anchor) {
    if (text.empty()) return;
    Label label = LayOut(text, anchor);
    DrawLabel(label, x, y);
}

void Graphics::DrawStringBold(std::string_view text, float x, float y, int boldColor, int anchor) {
    if (text.empty()) return;
    PushColor(boldColor);
    Label label = LayOut(text, anchor);
    PopColor();

    const int rings = UNOUTLINED_SIZE - font_.GetHeight();
    for (int ring = 1; ring <= rings; ++ring) {
        const float distance = static_cast<float>(ring) / static_cast<float>(rings);
        for (const auto& [dx, dy] : OUTLINE_DIRECTIONS) DrawLabel(label, x + dx * distance, y + dy * distance);
    }
    label.host.color = ToHostColor(GetRenderColor());
    DrawLabel(label, x, y);
}

}  // namespace kabbit::library::ui
