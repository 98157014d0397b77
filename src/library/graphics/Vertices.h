#pragma once

#include "library/ui/Graphics.h"
#include "platform/Renderer.h"

namespace kabbit::library::graphics {

inline platform::Color ToHostColor(const Graphics::ColorF& color) {
    return {color[0], color[1], color[2], color[3]};
}

/// A quad of one colour; `uv` gives the texture coordinate of each corner.
inline platform::Quad MakeQuad(const Graphics::Corners& corners, const Graphics::ColorF& color,
                               const Graphics::Corners& uv = {}) {
    const platform::Color hostColor = ToHostColor(color);
    platform::Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = {corners[i][0], corners[i][1], uv[i][0], uv[i][1], hostColor};
    return quad;
}

}  // namespace kabbit::library::graphics
