#pragma once

#include "platform/Assets.h"

namespace kabbit::platform {

/// The bundle that goes with the running executable: beside it in a build tree, under share/ once installed.
std::string DefaultBundleFolder();

/// A bundle kept as a folder on disk.
class BundleAssets : public Assets {
public:
    explicit BundleAssets(std::string folder) : folder_(std::move(folder)) {}

    /// The file that holds an asset.
    std::optional<std::string> Find(std::string_view assetPath) const;

    std::optional<Bytes> Load(std::string_view assetPath) override;
    std::vector<ZipEntry> Unzip(ByteSpan archive) override;

private:
    std::string folder_;
};

}  // namespace kabbit::platform
