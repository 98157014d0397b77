/*
 * Chooses a program from the drawing flags and builds its material on first use. Images have a set
 * of slots each, while shapes share one set. A material holds a bare texture pointer, so Forget
 * has to run before that texture goes away.
 */
#include "library/graphics/MaterialManager.h"

#include "library/util/Teardown.h"

namespace kabbit::library::graphics {
namespace {

// A slot indexes both PROGRAM_NAMES and Materials, so the order and PROGRAM_COUNT must change
// together with this list.
enum Slot { SHAPE, TEXTURE, CLIP_SHAPE, CLIP_TEXTURE, CLIP, STENCIL_CLEAR };
constexpr std::array PROGRAM_NAMES = {"Shape", "Texture", "Clip/Shape", "Clip/Texture", "Clip", "StencilClear"};

constinit PerRun<MaterialManager> instance;

Slot SlotOf(bool textured, bool clip, bool clipRegion, bool clearStencil) {
    // Clearing wins over marking, and marking over clipped drawing; the texture matters only to
    // the last two choices.
    if (clearStencil) return STENCIL_CLEAR;
    if (clipRegion) return CLIP;
    if (clip) return textured ? CLIP_TEXTURE : CLIP_SHAPE;
    return textured ? TEXTURE : SHAPE;
}

}  // namespace

MaterialManager& MaterialManager::GetInstance() {
    return instance.Get();
}

const Material& MaterialManager::GetMaterial(const Image* image, bool clip, bool clipRegion, bool clearStencil) {
    const Slot slot = SlotOf(image != nullptr, clip, clipRegion, clearStencil);
    std::optional<Material>& material = (image ? materlas_[image] : empty_)[slot];
    if (!material) material.emplace(PROGRAM_NAMES[slot], image);
    return *material;
}

void MaterialManager::Forget(const Image& image) {
    if (MaterialManager* manager = instance.Peek()) manager->materlas_.erase(&image);
}

}  // namespace kabbit::library::graphics
