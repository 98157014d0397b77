/*
 * Reads bytes from a wrapped standard stream or from memory. Skip, Mark and Reset are built on the
 * virtual reading and seeking methods, so a subclass gets them by overriding those. The end of the
 * data is reported as -1, while a seek that can't be done throws IOError.
 */
#include "library/io/InputStream.h"

#include <algorithm>
#include <istream>

#include "library/io/Slice.h"

namespace kabbit::library::io {

int InputStream::Read() {
    if (!wrapped_) throw std::logic_error("this input stream has nothing to read from");
    // Goes to the buffer directly, which leaves the stream's end flag unset, so seeking back still
    // works after the end was reached.
    const auto next = wrapped_->rdbuf()->sbumpc();
    return next == std::istream::traits_type::eof() ? -1 : next;
}

int InputStream::Read(std::span<std::byte> buffer) {
    if (wrapped_) {
        const auto count = wrapped_->rdbuf()->sgetn(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
        return count > 0 ? static_cast<int>(count) : -1;
    }
    for (std::byte& b : buffer) {
        const int next = Read();
        if (next < 0) return -1;
        b = static_cast<std::byte>(next);
    }
    return static_cast<int>(buffer.size());
}

int InputStream::Read(std::span<std::byte> b, int off, int len) {
    return Read(Slice(b, off, len));
}

std::int64_t InputStream::Skip(std::int64_t cnt) {
    std::int64_t skipped = 0;
    while (skipped < cnt && Read() >= 0) ++skipped;
    return skipped;
}

bool InputStream::CanSeek() const {
    return wrapped_ && wrapped_->tellg() >= 0;
}

std::int64_t InputStream::Position() const {
    if (!CanSeek()) throw IOError("the stream has no position");
    return wrapped_->tellg();
}

void InputStream::SetPosition(std::int64_t position) {
    if (!CanSeek() || !wrapped_->seekg(position)) throw IOError("the stream can't seek");
}

void InputStream::Mark(int /*readlimit*/) {
    // The limit is ignored because a mark is just a position. A stream that can't seek skips the
    // mark quietly, and Reset is what throws. Reset without a mark goes to position 0.
    if (CanSeek()) mark_ = Position();
}

void InputStream::Reset() {
    SetPosition(mark_);
}

void InputStream::PushVersion(int version) {
    versionStack_.push_back(version);
    version_ = version;
}

void InputStream::PopVersion() {
    if (versionStack_.empty()) return;
    versionStack_.pop_back();
    // Returns to the enclosing pushed version: after pushing 3 and 5, one pop gives 3 and the next
    // 0. A value from SetVersion is not on the stack and is lost here.
    version_ = versionStack_.empty() ? 0 : versionStack_.back();
}

ByteArrayInputStream::ByteArrayInputStream(ByteSpan data, int off, int len) : data_(Slice(data, off, len)) {}

int ByteArrayInputStream::Read() {
    return position_ < data_.size() ? static_cast<int>(data_[position_++]) : -1;
}

int ByteArrayInputStream::Read(std::span<std::byte> buffer) {
    // With 10 bytes, position 8 and a buffer of 4, this reads 2, and the next call returns -1.
    const std::size_t count = std::min(buffer.size(), data_.size() - position_);
    if (count == 0) return -1;
    std::copy_n(data_.data() + position_, count, buffer.data());
    position_ += count;
    return static_cast<int>(count);
}

void ByteArrayInputStream::SetPosition(std::int64_t position) {
    if (position < 0) throw IOError("the position lies before the start of the stream");
    // Stopping at the end keeps `position_` within the size, without which the unsigned
    // subtractions for the bytes left would wrap around.
    position_ = std::min(static_cast<std::size_t>(position), data_.size());
}

}  // namespace kabbit::library::io
