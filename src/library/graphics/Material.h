#pragma once

#include <span>
#include <string_view>

#include "Fwd.h"
#include "platform/Renderer.h"

namespace kabbit::library::graphics {

/// A shader program together with the texture it samples, if any. Every primitive is drawn through one.
class Material {
public:
    /// Takes the texture that the image has now.
    Material(std::string_view shaderName, const Image* img);

    void DrawQuad(const platform::Quad& quad) const { renderer_->DrawQuad(shader_, texture_, quad); }
    void DrawTriangles(std::span<const platform::Vertex> vertices) const {
        renderer_->DrawTriangles(shader_, texture_, vertices);
    }

private:
    platform::Renderer* renderer_;
    platform::Program shader_;
    const platform::Texture* texture_;
};

}  // namespace kabbit::library::graphics
