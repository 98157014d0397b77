/*
 * Does the file work of tests on paths relative to the scratch folder, which operator/ turns into
 * full ones.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>

#include "pack/Folder.h"
#include "platform/common/DiskFiles.h"

namespace kabbit {

namespace fs = std::filesystem;

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    pack::WriteFile(*this / relative, bytes);
    return *this / relative;
}

std::string TempFolder::Read(std::string_view relative) const {
    return std::string(AsText(platform::ReadWholeFile(*this / relative).value()));
}

bool TempFolder::Exists(std::string_view relative) const {
    return fs::exists(*this / relative);
}

void TempFolder::Remove(std::string_view relative) const {
    // Takes a single file or a whole tree, and does nothing when the path does not exist.
    fs::remove_all(*this / relative);
}

std::vector<std::string> TempFolder::List(std::string_view relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(*this / relative)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no set order, so tests could not compare the list
    // without this.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kabbit
