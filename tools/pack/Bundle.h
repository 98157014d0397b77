#pragma once

#include <string>
#include <vector>

#include "pack/Source.h"

namespace kabbit::pack {

/// Everything that can be packed: the 18 resource folders and "icon", the application's icon.
const std::vector<std::string>& BundleParts();

/// Compiles one part from the sources under `content` and writes it under `bundle`.
void PackPart(const std::string& part, const Path& content, const Path& bundle);

}  // namespace kabbit::pack
