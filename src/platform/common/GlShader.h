#pragma once

namespace kabbit::platform {

/// A linked program over the `Vertex` layout. It lasts as long as the GL context.
class GlShader {
public:
    enum class Kind { Flat, Textured, Text };
    enum Attribute { POSITION, TEX_COORD, COLOR };

    /// Throws `std::runtime_error` with the compiler's message.
    explicit GlShader(Kind kind);

    /// `textScale` is the screen pixels to one pixel of a glyph.
    void Use(int screenWidth, int screenHeight, float textScale) const;

private:
    unsigned program_;
    int pixelSize_;
    int textScale_;
};

/// Creates a clamped texture and leaves it bound. `format` and `filter` are GL's.
unsigned CreateGlTexture(unsigned format, int width, int height, const void* pixels, int filter);

}  // namespace kabbit::platform
