#pragma once

#include <memory>

#include "Fwd.h"
#include "platform/Bytes.h"

namespace kabbit::platform {
class Texture;
}

namespace kabbit::library::ui {

/// A picture that keeps its encoded file and becomes a point-filtered texture when it is first drawn.
class Image {
public:
    Image();
    explicit Image(std::unique_ptr<platform::Texture> texture);
    ~Image();

    /// `data` is a PNG or GIF file. Nothing is decoded yet.
    static std::unique_ptr<Image> Load(Bytes data);

    /// Decodes the picture unless that is done.
    void Active() const;

    /// Frees the texture and its materials; the next drawing decodes again.
    void Dispose();

    /// 0 until the picture has been drawn or made Active.
    int Width() const { return width_; }
    int Height() const { return height_; }

    platform::Texture* Texture() const { return texture_.get(); }

private:
    Bytes bytes_;
    mutable std::unique_ptr<platform::Texture> texture_;
    mutable int width_ = 0;
    mutable int height_ = 0;
};

}  // namespace kabbit::library::ui
