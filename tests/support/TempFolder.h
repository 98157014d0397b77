#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kabbit {

/// A folder under the system's temporary one, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

    /// Creates the folders on the way, and returns the file's full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    /// Throws when there is no such file.
    std::string Read(std::string_view relative) const;
    bool Exists(std::string_view relative) const;
    void Remove(std::string_view relative) const;
    /// The names in a folder, sorted.
    std::vector<std::string> List(std::string_view relative = "") const;

private:
    std::string path_;
};

}  // namespace kabbit
