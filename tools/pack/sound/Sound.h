#pragma once

#include "pack/Folder.h"

namespace kabbit::pack {

/// Synthesises content/sound into the folder "sound": "snd.inf" and one WAV file for each id.
Folder PackSound(const Path& content);

}  // namespace kabbit::pack
