#pragma once

#include "pack/sound/Synth.h"

namespace kabbit::pack {

/// Plays a .tune file (docs/content.md) once through. Notes that ring past the end are mixed into the beginning, so
/// the result loops without a seam.
Samples RenderTune(const Path& file, const Voices& voices);

}  // namespace kabbit::pack
