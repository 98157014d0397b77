#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Renderer.h"

namespace kabbit::platform {

class BundleAssets;
class GlPainter;
class PixelFont;

/// The renderer of both hosts. Textures and typefaces need no graphics context, and outside `Paint` drawing is
/// dropped, so a headless run pays for pixels only in the frames it looks at.
class ScreenRenderer : public Renderer {
public:
    /// Throws `std::runtime_error` when the system's fonts are missing.
    explicit ScreenRenderer(const BundleAssets& assets);
    ~ScreenRenderer() override;

    void Resize(int width, int height);
    /// Makes one frame of whatever `draw` draws.
    void Paint(GlPainter& painter, const std::function<void()>& draw);
    Typeface& SystemTypeface();
    /// Tells `observer` of every label, painted or not, until it is replaced. May be null.
    void ObserveLabels(std::function<void(const Label&)> observer) { labelObserver_ = std::move(observer); }

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::unique_ptr<Texture> CreateTexture(ByteSpan encoded, Filter filter) override;
    Typeface& LoadTypeface(std::string_view assetPath) override;
    void DrawQuad(Program program, const Texture* texture, const Quad& quad) override;
    void DrawTriangles(Program program, const Texture* texture, std::span<const Vertex> vertices) override;
    void DrawLabel(const Label& label) override;

private:
    const BundleAssets& assets_;
    std::unique_ptr<PixelFont> systemFont_;
    std::map<std::string, std::unique_ptr<PixelFont>> bundledFonts_;
    GlPainter* painter_ = nullptr;
    std::function<void(const Label&)> labelObserver_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace kabbit::platform
