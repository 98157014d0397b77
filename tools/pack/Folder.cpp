/*
 * Writes a folder held in memory either as a zip archive or as loose files. Both walk the map in
 * name order, and the archive entries get a fixed date, which keeps the output the same from run
 * to run. Failures surface as std::runtime_error with the path in the message.
 */
#include "pack/Folder.h"

#include <fstream>
#include <memory>

#include <zip.h>

namespace kabbit::pack {
namespace {

/// 1 January 1980, the first day that a zip archive can name.
constexpr zip_uint16_t FIXED_DATE = 1 << 5 | 1;

void MakeParent(const Path& file) {
    // A bare file name has no parent, so there is nothing to create.
    if (file.has_parent_path()) create_directories(file.parent_path());
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The final 0 leaves the bytes with the caller. libzip reads them as late as zip_close, so
    // they must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the add succeeds; before that it must be
        // freed here.
        zip_source_free(source);
        return false;
    }
    // Without this the entry would carry the time of packing.
    return zip_file_set_dostime(archive, index, 0, FIXED_DATE, 0) == 0;
}

}  // namespace

void AddIndexLine(Folder& folder, const std::string& index, int id, const std::string& name) {
    folder[index] += std::to_string(id) + "\t" + name + "\n";
}

void WriteZip(const Folder& folder, const Path& file) {
    MakeParent(file);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    if (!archive) throw std::runtime_error("cannot create " + file.string());

    // The message is read from the archive, so it must be built before the archive is discarded.
    const auto failure = [&] { return std::runtime_error(file.string() + ": " + zip_strerror(archive.get())); };
    for (const auto& [name, bytes] : folder) {
        if (!AddEntry(archive.get(), name, bytes)) throw failure();
    }
    if (zip_close(archive.get()) != 0) throw failure();
    // A successful close has freed the archive.
    static_cast<void>(archive.release());
}

void WriteLoose(const Folder& folder, const Path& directory) {
    // Clears files left from an earlier run that the folder no longer holds.
    remove_all(directory);
    for (const auto& [name, bytes] : folder) WriteFile(directory / name, bytes);
}

void WriteFile(const Path& file, std::string_view bytes) {
    MakeParent(file);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a write that fails this late still shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace kabbit::pack
