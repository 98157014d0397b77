#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/ScratchFolder.h"

namespace kabbit {

/// A temporary folder, with the file work that tests do in it.
class TempFolder : public playtest::ScratchFolder {
public:
    std::string operator/(std::string_view relative) const { return Path() + "/" + std::string(relative); }

    /// Creates the folders on the way, and returns the file's full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    /// Throws when there is no such file.
    std::string Read(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    void Remove(std::string_view relative) const;
    /// The names in a folder, sorted.
    std::vector<std::string> List(std::string_view relative = "") const;
};

}  // namespace kabbit
