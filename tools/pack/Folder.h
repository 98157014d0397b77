#pragma once

#include <map>
#include <string>

#include "pack/Source.h"

namespace kabbit::pack {

/// A resource folder in memory: the bytes of each file by its name.
using Folder = std::map<std::string, std::string>;

/// Adds "id<TAB>name" to one of the folder's index files ("img.inf", "motion.inf", "snd.inf").
void AddIndexLine(Folder& folder, const std::string& index, int id, const std::string& name);

/// The writers create missing directories and replace what was there. The same folder always gives the same bytes.
void WriteZip(const Folder& folder, const Path& file);
void WriteLoose(const Folder& folder, const Path& directory);
void WriteFile(const Path& file, std::string_view bytes);

}  // namespace kabbit::pack
