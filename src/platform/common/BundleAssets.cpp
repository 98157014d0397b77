#include "platform/common/BundleAssets.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include <zip.h>

#include "platform/common/DiskFiles.h"
#include "platform/common/Owned.h"

namespace kabbit::platform {
namespace {

namespace fs = std::filesystem;
using Archive = Owned<zip_t, zip_discard>;

[[noreturn]] void ThrowDamaged(const std::string& reason) {
    throw std::runtime_error("damaged zip archive: " + reason);
}

Archive OpenArchive(ByteSpan bytes) {
    // The library would take this for an archive without entries.
    if (bytes.empty()) ThrowDamaged("the file is empty");
    zip_error_t error;
    zip_error_init(&error);
    const Owned<zip_error_t, zip_error_fini> errorGuard(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    // No checksum covers the directory, so it is compared with the entries' own headers.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        zip_source_free(source);
        ThrowDamaged(zip_error_strerror(&error));
    }
    return archive;
}

// Reads to the end rather than by the stated size: that is where the checksum is tested, and the size may be a lie.
ZipEntry ReadEntry(zip_t* archive, zip_uint64_t index) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
    if (!name || !file) ThrowDamaged(zip_strerror(archive));
    ZipEntry entry{name, {}};
    std::array<std::byte, 1 << 14> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) ThrowDamaged(entry.name + ": " + zip_file_strerror(file.get()));
        entry.data.insert(entry.data.end(), block.begin(), block.begin() + count);
    }
    return entry;
}

}  // namespace

std::string DefaultBundleFolder() {
    std::error_code ignored;
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path beside = executableFolder / "bundle";
    const fs::path installed = executableFolder.parent_path() / "share/kabbit/bundle";
    return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

std::optional<std::string> BundleAssets::Find(std::string_view assetPath) const {
    const fs::path wanted = fs::path(folder_) / assetPath;
    const fs::path baseName = wanted.filename();
    std::optional<std::string> found;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(wanted.parent_path(), ignored)) {
        if (entry.path().stem() != baseName || !entry.is_regular_file(ignored)) continue;
        // The order of a listing differs between disks, so among namesakes the first by name wins.
        if (!found || entry.path().native() < *found) found = entry.path();
    }
    return found;
}

std::optional<Bytes> BundleAssets::Load(std::string_view assetPath) {
    const auto file = Find(assetPath);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

std::vector<ZipEntry> BundleAssets::Unzip(ByteSpan archive) {
    const Archive zip = OpenArchive(archive);
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) entries.push_back(ReadEntry(zip.get(), i));
    return entries;
}

}  // namespace kabbit::platform
