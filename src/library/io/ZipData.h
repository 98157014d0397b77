#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/io/InputStream.h"

namespace kabbit::library::io {

/// The files of one bundle folder, which is either a zip archive or a folder of loose assets.
class ZipData {
public:
    /// Opens "Data/" + `name`. An archive is unpacked into memory at once.
    explicit ZipData(std::string_view name);

    /// Empty when the folder has no such file. Loose files are found by base name and read anew on every call.
    std::optional<Bytes> GetData(std::string_view name) const;
    bool Exists(std::string_view name) const { return GetData(name).has_value(); }
    /// Null when the folder has no such file.
    std::unique_ptr<InputStream> GetStream(std::string_view name) const;
    /// Throws IOError when the folder has no such file.
    std::string GetText(std::string_view name) const;

    /// The asset path of a loose folder; empty for an archive.
    const std::optional<std::string>& Directory() const { return directory_; }

private:
    struct File {
        std::string name_;
        Bytes data_;
    };

    std::vector<File> files_;
    std::optional<std::string> directory_;
};

}  // namespace kabbit::library::io
