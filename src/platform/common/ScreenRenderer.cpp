/*
 * Holds what can exist without a graphics context, namely encoded pictures, fonts and the screen
 * size, and forwards drawing to a painter that is set only while Paint runs. Textures and
 * typefaces handed to the draw calls are cast without a check, so they must be ones that this
 * renderer gave out.
 */
#include "platform/common/ScreenRenderer.h"

#include "platform/common/BundleAssets.h"
#include "platform/common/GlPainter.h"

namespace kabbit::platform {
namespace {

struct PictureTexture : Texture {
    // Decodes only to learn the size. The pixels are dropped and the encoded picture is kept for
    // the painter.
    explicit PictureTexture(Picture source) : picture(std::make_shared<const Picture>(std::move(source))) {
        const Bitmap bitmap = picture->Decode();
        width = bitmap.width;
        height = bitmap.height;
    }
    int Width() const override { return width; }
    int Height() const override { return height; }

    std::shared_ptr<const Picture> picture;
    int width = 0;
    int height = 0;
};

const std::shared_ptr<const Picture>& PictureOf(const Texture* texture) {
    // Static because the function returns a reference, which must outlast the call.
    static const std::shared_ptr<const Picture> none;
    return texture ? static_cast<const PictureTexture*>(texture)->picture : none;
}

}  // namespace

ScreenRenderer::ScreenRenderer(const BundleAssets& assets)
    : assets_(assets), systemFont_(std::make_unique<PixelFont>()) {}

ScreenRenderer::~ScreenRenderer() = default;

void ScreenRenderer::Resize(int width, int height) {
    width_ = width;
    height_ = height;
}

void ScreenRenderer::Paint(GlPainter& painter, const std::function<void()>& draw) {
    painter.BeginFrame(width_, height_);
    painter_ = &painter;
    try {
        draw();
    } catch (...) {
        // Cleared on this way out too, or later draw calls would reach a painter that may be gone.
        painter_ = nullptr;
        throw;
    }
    painter_ = nullptr;
    painter.EndFrame();
}

Typeface& ScreenRenderer::SystemTypeface() {
    return *systemFont_;
}

std::unique_ptr<Texture> ScreenRenderer::CreateTexture(ByteSpan encoded, Filter filter) {
    return std::make_unique<PictureTexture>(Picture{Bytes(encoded.begin(), encoded.end()), filter});
}

Typeface& ScreenRenderer::LoadTypeface(std::string_view assetPath) {
    const auto file = assets_.Find(assetPath);
    if (!file) return *systemFont_;
    // Keyed by file, so loading it again returns the same font. If the constructor throws, the
    // entry stays empty and the next call tries again.
    auto& font = bundledFonts_[*file];
    if (!font) font = std::make_unique<PixelFont>(file);
    return *font;
}

void ScreenRenderer::DrawQuad(Program program, const Texture* texture, const Quad& quad) {
    if (painter_) painter_->DrawQuad(program, PictureOf(texture), quad);
}

void ScreenRenderer::DrawTriangles(Program program, const Texture* texture, std::span<const Vertex> vertices) {
    if (painter_) painter_->DrawTriangles(program, PictureOf(texture), vertices);
}

void ScreenRenderer::DrawLabel(const Label& label) {
    if (labelObserver_) labelObserver_(label);
    if (painter_) painter_->DrawLabel(label.typeface ? static_cast<PixelFont&>(*label.typeface) : *systemFont_, label);
}

}  // namespace kabbit::platform
