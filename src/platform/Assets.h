#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"

namespace kabbit::platform {

struct ZipEntry {
    std::string name;
    Bytes data;
};

/// The read-only bundle that ships with the game. Safe on any thread.
class Assets {
public:
    virtual ~Assets() = default;

    /// The bytes of an asset, or empty when there is none. Asset paths have no extension: "Data/com" is the file
    /// Data/com.zip and "Data/sound/snd" is Data/sound/snd.inf. A folder is not an asset.
    virtual std::optional<Bytes> Load(std::string_view assetPath) = 0;
    /// Every entry of a zip archive, in archive order. Throws `std::runtime_error` when it is damaged.
    virtual std::vector<ZipEntry> Unzip(ByteSpan archive) = 0;
};

}  // namespace kabbit::platform
