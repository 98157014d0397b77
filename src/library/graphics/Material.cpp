/*
 * Resolves the renderer, the program and the texture once, so that drawing through a material
 * needs no further lookup by name.
 */
#include "library/graphics/Material.h"

#include "library/ui/Image.h"
#include "platform/Host.h"

namespace kabbit::library::graphics {

Material::Material(std::string_view shaderName, const Image* img)
    : renderer_(&platform::CurrentHost().GetRenderer()),
      shader_(platform::FindProgram(shaderName).value()),
      texture_(img ? img->Texture() : nullptr) {}

}  // namespace kabbit::library::graphics
