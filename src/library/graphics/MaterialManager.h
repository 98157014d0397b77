#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "library/graphics/Material.h"

namespace kabbit::library::graphics {

/// Keeps one material per image and program. UI thread only.
class MaterialManager {
public:
    static MaterialManager& GetInstance();

    /// The material for an image, whose texture must be ready, or for shapes when `image` is null. `clip` draws only
    /// where the stencil is marked; `clipRegion` marks it instead of drawing, and `clearStencil` clears it.
    const Material& GetMaterial(const Image* image, bool clip, bool clipRegion, bool clearStencil);

    /// Drops the materials of an image whose texture is going away.
    static void Forget(const Image& image);

private:
    static constexpr int PROGRAM_COUNT = 6;
    using Materials = std::array<std::optional<Material>, PROGRAM_COUNT>;

    Materials empty_;
    std::unordered_map<const Image*, Materials> materlas_;
};

}  // namespace kabbit::library::graphics
