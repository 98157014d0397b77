/*
 * Creates and frees a picture's texture on the UI thread while the caller waits. Load only stores
 * the encoded bytes, Active decodes them and fills in the size, and Dispose drops the texture but
 * keeps the bytes.
 */
#include "library/ui/Image.h"

#include "library/graphics/MaterialManager.h"
#include "library/ui/MainBase.h"
#include "platform/Host.h"
#include "platform/Worker.h"

namespace kabbit::library::ui {

Image::Image() = default;

// The texture must not be null, since its size is read here.
Image::Image(std::unique_ptr<platform::Texture> texture)
    : texture_(std::move(texture)), width_(texture_->Width()), height_(texture_->Height()) {}

Image::~Image() {
    try {
        // From another thread this may throw Cancelled, which must not leave a destructor.
        Dispose();
    } catch (const platform::Cancelled&) {
        // The game is quitting, and nothing will be drawn again.
    }
}

std::unique_ptr<Image> Image::Load(Bytes data) {
    auto image = std::make_unique<Image>();
    image->bytes_ = std::move(data);
    return image;
}

void Image::Active() const {
    if (texture_) return;
    MainBase::RunOnUiThread([this] {
        texture_ = platform::CurrentHost().GetRenderer().CreateTexture(bytes_, platform::Filter::Point);
        width_ = texture_->Width();
        height_ = texture_->Height();
    });
}

void Image::Dispose() {
    if (!texture_) return;
    MainBase::RunOnUiThread([this] {
        // The materials go while the texture still exists.
        MaterialManager::Forget(*this);
        texture_.reset();
        width_ = 0;
        height_ = 0;
    });
}

}  // namespace kabbit::library::ui
