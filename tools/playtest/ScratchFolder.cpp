/*
 * Ties a uniquely named directory to an object's lifetime: mkdtemp writes the unique name into
 * path_ itself, and the destructor drops removal errors instead of throwing.
 */
#include "playtest/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace kabbit::playtest {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "kabbit-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kabbit::playtest
