#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "Fwd.h"
#include "library/io/IOError.h"
#include "platform/Bytes.h"

namespace kabbit::library::io {

/// A sink for bytes: a wrapped standard stream, or whatever a subclass provides.
class OutputStream {
public:
    OutputStream() = default;
    /// `stream` must outlive this object.
    OutputStream(std::ostream& stream) : wrapped_(&stream) {}
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream() = default;

    static OutputStream Wrap(std::ostream& stream) { return {stream}; }

    virtual void Dispose() { Close(); }
    virtual void Close();
    virtual void Flush();

    /// Writes the low eight bits.
    virtual void Write(int b);
    virtual void Write(ByteSpan bytes);
    void Write(ByteSpan b, int offset, int len);

private:
    std::ostream* wrapped_ = nullptr;
};

/// Collects bytes in memory. They stay readable after Close.
class ByteArrayOutputStream final : public OutputStream {
public:
    ByteArrayOutputStream() = default;
    explicit ByteArrayOutputStream(int bufferSize) { buffer_.reserve(static_cast<std::size_t>(bufferSize)); }

    using OutputStream::Write;
    void Write(int b) override { buffer_.push_back(static_cast<std::byte>(b)); }
    void Write(ByteSpan bytes) override;

    std::int64_t Size() const { return std::ssize(buffer_); }
    Bytes ToByteArray() const { return buffer_; }
    /// The bytes without a copy; valid until the next write.
    ByteSpan View() const { return buffer_; }
    std::string ToString() const { return std::string(AsText(buffer_)); }
    void Reset() { buffer_.clear(); }

private:
    Bytes buffer_;
};

}  // namespace kabbit::library::io
