/*
 * Turns a program's name into its enum value by exact, case-sensitive comparison; an unknown name
 * such as "shape" gives an empty optional.
 */
#include "platform/Renderer.h"

namespace kabbit::platform {

std::optional<Program> FindProgram(std::string_view name) {
    if (name == "Shape") return Program::Shape;
    if (name == "Texture") return Program::Texture;
    if (name == "Clip/Shape") return Program::ClipShape;
    if (name == "Clip/Texture") return Program::ClipTexture;
    if (name == "Clip") return Program::Clip;
    if (name == "StencilClear") return Program::StencilClear;
    return std::nullopt;
}

}  // namespace kabbit::platform
