#include "platform/common/DiskFiles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kabbit::platform {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void ThrowErrno(const char* action, const std::string& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string("cannot ") + action + " " + path);
}

bool WriteAll(int fd, ByteSpan data) {
    while (!data.empty()) {
        const ssize_t count = write(fd, data.data(), data.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) data = data.subspan(count);
    }
    return true;
}

/// A write makes its file under a name of this form first, and renames it when it is whole: `0.draft-` and six letters
/// or digits for the record `0`.
constexpr std::string_view DRAFT_MARK = ".draft-";
constexpr std::string_view DRAFT_TEMPLATE = "XXXXXX";

bool IsDraft(std::string_view name) {
    const std::size_t mark = name.rfind(DRAFT_MARK);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view random = name.substr(mark + DRAFT_MARK.size());
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return random.size() == DRAFT_TEMPLATE.size() && std::ranges::all_of(random, isLetterOrDigit);
}

/// A write that was killed before its rename leaves its draft behind. Writes run one at a time, so every draft in the
/// folder is such a leftover when the next one starts. What can't be removed stays, and the write goes ahead.
void RemoveDrafts(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const bool isFile = entry->symlink_status(ignored).type() == std::filesystem::file_type::regular;
        if (isFile && IsDraft(entry->path().filename().string())) std::filesystem::remove(entry->path(), ignored);
    }
}

/// Makes a rename in the folder of `path` survive a power cut.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::absolute(path).parent_path();
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this file system has nothing to flush for a folder.
    if (!handle.IsOpen() || (fsync(handle.Get()) != 0 && errno != EINVAL)) ThrowErrno("flush", folder);
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowErrno("read", path);
    }
    Bytes data;
    std::array<std::byte, 1 << 16> block;
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) ThrowErrno("read", path);
        if (count > 0) data.insert(data.end(), block.begin(), block.begin() + count);
    }
    return data;
}

void DiskFiles::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "cannot create " + path);
}

void DiskFiles::Write(const std::string& path, ByteSpan data) {
    RemoveDrafts(std::filesystem::absolute(path).parent_path());
    std::string draft = path + std::string(DRAFT_MARK) + std::string(DRAFT_TEMPLATE);
    const Descriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (!file.IsOpen()) ThrowErrno("write", path);
    if (!WriteAll(file.Get(), data) || fsync(file.Get()) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        errno = cause;
        ThrowErrno("write", path);
    }
    SyncFolderOf(path);
}

}  // namespace kabbit::platform
