#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "Fwd.h"
#include "library/io/IOError.h"
#include "platform/Bytes.h"

namespace kabbit::library::io {

/// A source of bytes: a wrapped standard stream, or whatever a subclass provides.
class InputStream {
public:
    InputStream() = default;
    /// `stream` must outlive this object.
    InputStream(std::istream& stream) : wrapped_(&stream) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    static InputStream Wrap(std::istream& stream) { return {stream}; }

    virtual void Dispose() { Close(); }
    virtual void Close() { wrapped_ = nullptr; }

    /// The bytes known to be left; a wrapped stream reports 0.
    virtual int Available() const { return 0; }

    /// The next byte, or -1 at the end.
    virtual int Read();
    /// The number of bytes read, or -1 when there were none.
    virtual int Read(std::span<std::byte> buffer);
    int Read(std::span<std::byte> b, int off, int len);

    /// Returns how many bytes were dropped.
    virtual std::int64_t Skip(std::int64_t cnt);

    virtual bool CanSeek() const;
    virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t position);

    bool MarkSupported() const { return CanSeek(); }
    void Mark(int readlimit);
    /// Goes back to the mark.
    void Reset();

    /// The format version of the record being read, for formats that nest.
    int Version() const { return version_; }
    void SetVersion(int version) { version_ = version; }
    void PushVersion(int version);
    void PopVersion();

private:
    std::istream* wrapped_ = nullptr;
    std::int64_t mark_ = 0;
    std::vector<int> versionStack_;
    int version_ = 0;
};

/// Reads from memory.
class ByteArrayInputStream final : public InputStream {
public:
    /// `data` must outlive the stream.
    explicit ByteArrayInputStream(ByteSpan data) : data_(data) {}
    ByteArrayInputStream(ByteSpan data, int off, int len);
    /// Keeps the bytes.
    explicit ByteArrayInputStream(Bytes&& data) : owned_(std::move(data)), data_(owned_) {}

    using InputStream::Read;
    int Read() override;
    int Read(std::span<std::byte> buffer) override;
    int Available() const override { return static_cast<int>(data_.size() - position_); }

    bool CanSeek() const override { return true; }
    std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
    void SetPosition(std::int64_t position) override;

private:
    Bytes owned_;
    ByteSpan data_;
    std::size_t position_ = 0;
};

}  // namespace kabbit::library::io
