/*
 * Serves the files of a bundle from an unpacked archive or from loose assets. The constructor
 * decides which: if `directory_` is set, lookups go to the assets, otherwise to `files_`.
 * GetStream and GetText both build on GetData.
 */
#include "library/io/ZipData.h"

#include "library/util/StringUtil.h"
#include "platform/Assets.h"
#include "platform/Host.h"

namespace kabbit::library::io {

// Assets can be read on any thread, so the loading thread never waits for a frame here.

ZipData::ZipData(std::string_view name) {
    platform::Assets& assets = platform::CurrentHost().GetAssets();
    std::string path = "Data/" + std::string(name);
    if (const auto archive = assets.Load(path)) {
        try {
            for (auto& entry : assets.Unzip(*archive)) files_.push_back({std::move(entry.name), std::move(entry.data)});
        } catch (const std::runtime_error& error) {
            throw IOError(path + ": " + error.what());
        }
    } else {
        // Not an error yet: a wrong bundle name shows only when a lookup finds nothing.
        directory_ = std::move(path);
    }
}

std::optional<Bytes> ZipData::GetData(std::string_view name) const {
    if (directory_) {
        // The folders in `name` are dropped, so "a/b.txt" is loaded as "b.txt" from this
        // directory. An archive needs the exact entry name instead.
        return platform::CurrentHost().GetAssets().Load(*directory_ + '/' + std::string(StringUtil::BaseName(name)));
    }
    for (const File& file : files_) {
        if (file.name_ == name) return file.data_;
    }
    return std::nullopt;
}

std::unique_ptr<InputStream> ZipData::GetStream(std::string_view name) const {
    auto data = GetData(name);
    if (!data) return nullptr;
    // The stream takes over the bytes, so it may outlive this object.
    return std::make_unique<ByteArrayInputStream>(std::move(*data));
}

std::string ZipData::GetText(std::string_view name) const {
    const auto data = GetData(name);
    if (!data) throw IOError("the bundle has no file " + std::string(name));
    return std::string(AsText(*data));
}

}  // namespace kabbit::library::io
