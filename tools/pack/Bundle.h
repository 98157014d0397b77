#pragma once

#include <string>
#include <vector>

#include "pack/Source.h"
#include "pack/art/Preview.h"

namespace kabbit::pack {

/// Everything that can be packed: the 18 resource folders and "icon", the application's icon.
const std::vector<std::string>& BundleParts();

/// Compiles one part from the sources under `content` and writes it under `bundle`.
void PackPart(const std::string& part, const Path& content, const Path& bundle);

/// Writes the contact sheets of an art folder to `file`, further pages as "name-2.png" and so on; returns their paths.
std::vector<Path> WritePreview(const std::string& folder, const Path& content, const PreviewOptions& options,
                               const Path& file);

}  // namespace kabbit::pack
