#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Bytes.h"

namespace kabbit::platform {

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

/// `x`, `y` are screen pixels and `u`, `v` run from 0 to 1. Both start at the top left and grow right and down.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
};

/// Corners in order round the edge, in either direction.
using Quad = std::array<Vertex, 4>;

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

/// The quad over a rectangle, clockwise from its top left, with the whole texture on it.
inline Quad QuadOf(const ScreenRect& rect, Color color) {
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    return {{{rect.x, rect.y, 0, 0, color},
             {right, rect.y, 1, 0, color},
             {right, bottom, 1, 1, color},
             {rect.x, bottom, 0, 1, color}}};
}

enum class Program {
    Shape,         ///< Vertex colour, alpha-blended.
    Texture,       ///< Texture times vertex colour, alpha-blended.
    ClipShape,     ///< `Shape`, only where the stencil is marked.
    ClipTexture,   ///< `Texture`, only where the stencil is marked.
    Clip,          ///< Marks the stencil and draws nothing.
    StencilClear,  ///< Clears the stencil and draws nothing.
};

/// The program called "Shape", "Texture", "Clip/Shape", "Clip/Texture", "Clip" or "StencilClear".
std::optional<Program> FindProgram(std::string_view name);

enum class Filter { Point, Linear };

/// A decoded picture with clamped edges. It may be destroyed at any time, even after its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

/// A typeface at every size. It belongs to the renderer.
class Typeface {
public:
    virtual ~Typeface() = default;
    /// The width of the widest line of UTF-8 `text` when a line is `size` high.
    virtual float Measure(std::string_view text, int size) = 0;
};

/// UTF-8 text with its top-left corner at `x`, `y`. A line feed starts a new line; nothing wraps.
struct Label {
    std::string_view text;
    Typeface* typeface = nullptr;
    int size = 0;  ///< The height of a line, in screen pixels.
    float x = 0, y = 0;
    Color color;
    /// In screen pixels, like `x` and `y`. Labels ignore the stencil.
    std::optional<ScreenRect> clip;
};

/// Immediate-mode 2D drawing. The `Draw` calls are for `Application::OnDraw`; they batch and don't allocate.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    /// Decodes PNG or GIF bytes. Never null: what doesn't decode gives one transparent pixel.
    virtual std::unique_ptr<Texture> CreateTexture(ByteSpan encoded, Filter filter) = 0;
    /// The font file at this asset path, or the system's pixel font when the bundle has none there.
    virtual Typeface& LoadTypeface(std::string_view assetPath) = 0;

    /// `texture` is null for the programs that don't sample one.
    virtual void DrawQuad(Program program, const Texture* texture, const Quad& quad) = 0;
    /// Three vertices to a triangle.
    virtual void DrawTriangles(Program program, const Texture* texture, std::span<const Vertex> vertices) = 0;
    virtual void DrawLabel(const Label& label) = 0;
};

}  // namespace kabbit::platform
