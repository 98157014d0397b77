#pragma once

#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace kabbit::platform {

/// Whole files in the player's private folder. Failures throw `std::system_error` naming the path.
class Files {
public:
    virtual ~Files() = default;

    /// The folder that belongs to the game and survives updates, without a final slash. It may not exist yet.
    virtual const std::string& DataFolder() const = 0;
    /// Creates the folder and its parents where they are missing.
    virtual void CreateFolder(const std::string& path) = 0;
    /// Empty when there is no such file.
    virtual std::optional<Bytes> Read(const std::string& path) = 0;
    /// Replaces the file in one step: after a failure or a crash it holds the old bytes or the new, never a mix.
    virtual void Write(const std::string& path, ByteSpan data) = 0;
};

}  // namespace kabbit::platform
