#pragma once

#include "pack/Folder.h"

namespace kabbit::pack {

/// Compiles content/tables and content/translations.txt into the folder "xls".
Folder PackTables(const Path& content);

}  // namespace kabbit::pack
