/*
 * Passes bytes to a wrapped standard stream and checks its state after each operation, so a
 * failure surfaces as an IOError at once. A subclass that overrides the single-byte Write gets the
 * span forms through it.
 */
#include "library/io/OutputStream.h"

#include <ostream>

#include "library/io/Slice.h"

namespace kabbit::library::io {
namespace {

void CheckWritten(const std::ostream& stream) {
    if (!stream) throw IOError("the stream could not be written");
}

}  // namespace

void OutputStream::Close() {
    // Flushes while the stream is still attached. A second Close does nothing, and the wrapped
    // stream itself stays open.
    Flush();
    wrapped_ = nullptr;
}

void OutputStream::Flush() {
    if (wrapped_) CheckWritten(wrapped_->flush());
}

void OutputStream::Write(int b) {
    if (!wrapped_) throw std::logic_error("this output stream has nothing to write to");
    CheckWritten(wrapped_->put(static_cast<char>(b)));
}

void OutputStream::Write(ByteSpan bytes) {
    if (wrapped_) {
        CheckWritten(wrapped_->write(AsText(bytes).data(), std::ssize(bytes)));
    } else {
        for (const std::byte b : bytes) Write(static_cast<int>(b));
    }
}

void OutputStream::Write(ByteSpan b, int offset, int len) {
    Write(Slice(b, offset, len));
}

void ByteArrayOutputStream::Write(ByteSpan bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

}  // namespace kabbit::library::io
