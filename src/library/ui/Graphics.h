#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "library/type/Rect.h"
#include "library/ui/Font.h"
#include "library/util/FunctionRef.h"

namespace kabbit::library::graphics {
class Material;
}

namespace kabbit::library::ui {

/// Which point of a box a position names. No horizontal bit means left, no vertical bit means top.
inline constexpr int ANCHOR_LEFT = 1;
inline constexpr int ANCHOR_CENTER = 2;
inline constexpr int ANCHOR_RIGHT = 4;
inline constexpr int ANCHOR_TOP = 16;
inline constexpr int ANCHOR_MIDDLE = 32;
inline constexpr int ANCHOR_BOTTOM = 64;
inline constexpr int CENTRED = ANCHOR_CENTER | ANCHOR_MIDDLE;

/// Only the bits FLIP_HORIZONTAL and FLIP_VERTICAL of a flip mode act.
inline constexpr int FLIP_NONE = 0;
inline constexpr int FLIP_HORIZONTAL = 1;
inline constexpr int FLIP_VERTICAL = 2;
inline constexpr int FLIP_ROTATE = 3;
inline constexpr int FLIP_ROTATE_LEFT = 4;
inline constexpr int FLIP_ROTATE_RIGHT = 5;

inline constexpr int OP_REPL = 0;
inline constexpr int OP_ADD = 1;
inline constexpr int OP_SUB = 2;

/// The immediate-mode drawing context. Positions are game pixels from a movable origin; colours are packed ARGB.
///
/// Only the top of each stack acts: pushes never multiply or intersect, and popping an empty stack does nothing.
/// Nothing allocates once the stacks have grown. UI thread only.
class Graphics {
public:
    /// Red, green, blue and alpha from 0 to 1.
    using ColorF = std::array<float, 4>;
    using Corners = std::array<std::array<float, 2>, 4>;
    using FuncClipArk = FunctionRef<void()>;

    struct RenderMode {
        int op = OP_REPL;
        int srcRatio = 255;
        int dstRatio = 0;
    };

    /// Starts a pass at `scale` screen pixels per game pixel over an area of the screen. Resets all state except the
    /// rotation, and clears the clip marks.
    void InitRender(float scale, const RectF& renderRect);

    // Colour of shapes and text. It never tints an image.
    static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
        return Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
    }
    static ColorF ArgbToColor(int argb);
    static void Clamp(int& value, int min, int max) { value = std::max(min, std::min(value, max)); }
    void SetColor(int r, int g, int b, int a = 255) { color_ = GetColorOfRGB(r, g, b, a); }
    void SetColor(int color) { color_ = color; }
    void SetColor(int color, int alpha) { color_ = Channel(alpha) << 24 | (color & 0xFFFFFF); }
    int Color() const { return color_; }
    void PushColor(int r, int g, int b, int a = 255) { PushColor(GetColorOfRGB(r, g, b, a)); }
    void PushColor(int color);
    void PopColor();
    /// The colour times the top blend colour and alpha.
    ColorF GetRenderColor() const;

    // Alpha and blend colour multiply into everything, images included.
    void PushAlpha(int a);
    void PopAlpha();
    void PushBlendColor(int r, int g, int b) { PushBlendColor(GetColorOfRGB(r, g, b)); }
    void PushBlendColor(int color);
    void PopBlendColor();

    // A pushed scale also scales the origin and the clip.
    void PushScale(float s);
    void PopScale();
    void SetScale(float s);
    float Scale() const { return scale_.empty() ? 1.0f : scale_.back(); }
    float RenderScale() const { return renderScale_ * Scale(); }

    void SetOrigin(float x, float y);
    /// Absolute; AddPushOrigin is relative to the current origin.
    void PushOrigin(float x, float y);
    void AddPushOrigin(float x, float y);
    void PopOrigin();
    std::array<float, 2> GetOrigin() const { return origin_.empty() ? std::array<float, 2>{} : origin_.back(); }
    int OriginX() const;
    int OriginY() const;
    float OriginFX() const { return GetOrigin()[0]; }
    float OriginFY() const { return GetOrigin()[1]; }
    /// Maps a game point to screen pixels in place.
    void SetDrawPos(float& x, float& y) const;

    // Text is cut at the top clip. Shapes and images show in the union of all clips drawn under so far in this pass.
    void PushClip(float x, float y, float w, float h);
    void SetClip(float x, float y, float w, float h);
    void ClearClip() { clips_.clear(); }
    void PopClip();
    /// The top clip with the origin included, or the render area in screen pixels.
    RectF GetClip() const { return clips_.empty() ? renderRect_ : clips_.back(); }
    bool IsClip() const { return !clips_.empty() || dummyClip_; }
    /// Replaces the rectangle by the top clip, if any, and tells whether it has an area.
    bool CalcClipRect(float& x, float& y, float& w, float& h) const;
    /// Marks the top clip in the stencil.
    void FillStencil();
    /// Marks a rectangle of screen pixels.
    void FillStencil(float x, float y, float w, float h);
    /// Clears all marks.
    void GLClear();
    /// Runs `func` with shapes and images limited to a pie sector.
    void ClipArk(float x, float y, float w, float h, int start, int end, FuncClipArk func);

    // Image clips and render modes are recorded, but no drawing consults them.
    void SetImgClip(float x, float y, float w, float h);
    void PushImgClip(float x, float y, float w, float h);
    void ClearImgClip() { imgClips_.clear(); }
    void PopImgClip();
    /// Trims an image's rectangles to the top image clip; false when nothing is left.
    bool CalcClipImg(RectF& destination, RectF& source) const;
    void SetRenderMode(int op = OP_REPL, int srcRatio = 255, int dstRatio = 0);
    void PushRenderMode(int op, int srcRatio, int dstRatio);
    void PopRenderMode();
    const RenderMode& GetRenderMode() const { return renderMode_; }

    /// Clockwise from the top left.
    static Corners GetRectVertext(float x, float y, float w, float h) {
        return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    }
    void FillRect(float x, float y, float w, float h);
    /// An outline one pixel thick that spans w + 1 by h + 1.
    void DrawRect(float x, float y, float w, float h);
    /// `vertex` holds (x, y, z) triples, `index` three vertex numbers per triangle.
    void FillPolygon(std::span<const float> vertex, std::span<const int> index);
    /// With a colour per vertex; the last one drawn stays the current colour.
    void FillPolygon(std::span<const float> vertex, std::span<const int> color, std::span<const int> index);
    /// A sector from the smaller angle to the larger, in degrees clockwise from the top. It marks no clip itself.
    void FillArc(float x, float y, float w, float h, int start, int end, const Material* material = nullptr);
    /// A straight line of width 1 must run rightward or downward to show.
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
    void FillRoundRect(float x, float y, float width, float height, float r);

    /// The whole image, at the size known before this call: nothing shows the first time.
    void DrawImage(const Image& img, float x, float y);
    void DrawImage(const Image& img, float x, float y, float u, float v, float w, float h);
    void DrawScaledImage(const Image& img, float dx, float dy, float dw, float dh, float sx, float sy, float sw,
                         float sh);
    /// Turns the images that follow about their centres; `rotateX` is degrees clockwise on the screen.
    void SetRotate(float rotateX, float rotateY, float rotateZ);
    void SetFlipMode(int mode) { flipmode_ = mode; }
    int FlipMode() const { return flipmode_; }

    Font GetFont() const { return font_; }
    void SetFont(const Font& f) { font_ = f; }
    void PushFont();
    void PushFont(const Font& f);
    void PopFont();
    /// Measures the text as given, untranslated.
    int StringWidth(std::string_view text) const { return font_.StringWidth(text); }
    /// Translates the text and draws it.
    void DrawString(std::string_view text, float x, float y, int anchor = 0);
    /// As DrawString, with a one-pixel outline at font sizes below 14.
    void DrawStringBold(std::string_view text, float x, float y, int boldColor, int anchor = 0);

private:
    struct Label;

    static constexpr int Channel(int value) { return std::clamp(value, 0, 255); }

    ColorF Tint() const;
    RectF ToScreen(float x, float y, float w, float h) const;
    RectF ScreenClip() const;
    bool HasRectClip() const { return !clips_.empty() && !dummyClip_; }
    const Material& GetMaterial(const Image* image) const;
    void SetVertexQuads(const Material& material, const RectF& screen) const;
    void FillTriangles(std::span<const float> vertex, std::span<const int> color, std::span<const int> index);
    void Turn(Corners& corners, float centerX, float centerY) const;
    Label LayOut(std::string_view text, int anchor) const;
    void DrawLabel(Label& label, float x, float y) const;

    float renderScale_ = 1;
    RectF renderRect_;
    std::array<float, 2> renderPos_{};
    std::vector<float> scale_;
    std::vector<std::array<float, 2>> origin_;

    int color_ = GetColorOfRGB(0, 0, 0);
    std::vector<int> colorStack_;
    std::vector<int> alpha_;
    std::vector<int> blendColor_;

    std::vector<RectF> clips_;
    std::vector<RectF> imgClips_;
    bool dummyClip_ = false;
    RenderMode renderMode_;
    std::vector<RenderMode> renderModeStack_;

    int flipmode_ = FLIP_NONE;
    float rotateX_ = 0;
    float rotateY_ = 0;
    float rotateZ_ = 0;

    Font font_;
    std::vector<Font> fontStack_;
};

}  // namespace kabbit::library::ui
