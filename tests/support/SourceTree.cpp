/*
 * Hands tests the source root that the build supplies as KABBIT_SOURCE_DIR.
 */
#include "support/SourceTree.h"

namespace kabbit {

std::filesystem::path SourceTree() {
    return KABBIT_SOURCE_DIR;
}

}  // namespace kabbit
