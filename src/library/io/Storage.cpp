/*
 * Stores each record as a file of its own in the "Save" folder. The number and text forms convert
 * their arguments and end in the named forms, which do the file work on the UI thread.
 */
#include "library/io/Storage.h"

#include "library/ui/MainBase.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace kabbit::Storage {
namespace {

platform::Files& Files() {
    return platform::CurrentHost().GetFiles();
}

std::string Folder() {
    return Files().DataFolder() + "/Save";
}

std::string PathOf(std::string_view name) {
    return Folder() + '/' + std::string(name);
}

}  // namespace

void WriteRecord(int id, ByteSpan data) {
    // Record 7 and the record named "7" are the same file.
    WriteRecord(std::to_string(id), data);
}

void WriteRecord(std::string_view name, ByteSpan data) {
    // The lambda refers to the caller's `name` and `data`, so this call must not return before it
    // has run.
    MainBase::RunOnUiThread([&] {
        // Done before every write, so the first save needs no setup.
        Files().CreateFolder(Folder());
        Files().Write(PathOf(name), data);
    });
}

void WriteText(std::string_view name, std::string_view text) {
    WriteRecord(name, AsBytes(text));
}

std::optional<Bytes> ReadRecord(int id) {
    return ReadRecord(std::to_string(id));
}

std::optional<Bytes> ReadRecord(std::string_view name) {
    return MainBase::RunOnUiThread([&] { return Files().Read(PathOf(name)); });
}

std::optional<std::string> ReadText(std::string_view name) {
    const auto bytes = ReadRecord(name);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

}  // namespace kabbit::Storage
