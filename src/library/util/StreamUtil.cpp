/*
 * Encodes numbers, strings, byte blocks and array counts as big-endian bytes and reads them back.
 * Strings and sized blocks share one form, an int32 length followed by the bytes, with NONE for an
 * absent value. Reading comes down to Fill, which accepts a shortage; the callers that need an
 * exact size turn it into an IOError. A failed read does not rewind the stream.
 */
#include "library/util/StreamUtil.h"

#include <array>
#include <limits>

namespace kabbit::StreamUtil {
namespace {

constexpr int PIECE_BYTES = 1024;

[[noreturn]] void ThrowShortRead(std::int64_t requested, std::size_t got) {
    throw IOError("request[" + std::to_string(requested) + "] read[" + std::to_string(got) + "]");
}

/// Reads until the buffer is full or the stream ends, and returns the count.
std::size_t Fill(InputStream& is, std::span<std::byte> buffer) {
    std::size_t got = 0;
    while (got < buffer.size()) {
        // One Read may deliver less than was asked for, so the loop requests the rest. Zero or a
        // negative count ends it.
        const int count = is.Read(buffer.subspan(got));
        if (count <= 0) break;
        got += count;
    }
    return got;
}

void FillExactly(InputStream& is, std::span<std::byte> buffer) {
    if (const std::size_t got = Fill(is, buffer); got < buffer.size()) ThrowShortRead(std::ssize(buffer), got);
}

/// Grows with what the stream really holds, so that a damaged length can't demand gigabytes.
Bytes ReadUpTo(InputStream& is, std::size_t limit) {
    Bytes bytes;
    while (bytes.size() < limit) {
        const std::size_t had = bytes.size();
        // With a claimed length of 1000000 and 10 bytes left, the first round allocates 1024
        // bytes, gets 10, shrinks to 10 and stops.
        const std::size_t wanted = std::min<std::size_t>(limit - had, std::max(is.Available(), PIECE_BYTES));
        bytes.resize(had + wanted);
        const std::size_t got = Fill(is, std::span(bytes).subspan(had));
        bytes.resize(had + got);
        if (got < wanted) break;
    }
    return bytes;
}

int CountWidth(int arrayLengthBytes) {
    // Writing and reading both map other widths to 4 here, so they stay in step.
    return arrayLengthBytes == 1 || arrayLengthBytes == 2 || arrayLengthBytes == 8 ? arrayLengthBytes : 4;
}

}  // namespace

void WriteBits(OutputStream& os, std::uint64_t bits, int size) {
    std::array<std::byte, sizeof(bits)> bytes;
    // Filled from the back, so the lowest byte lands last: 0x0102 in two bytes becomes 01 02.
    for (int i = size - 1; i >= 0; --i, bits >>= 8) bytes[i] = static_cast<std::byte>(bits);
    os.Write(std::span(bytes).first(size));
}

std::uint64_t ReadBits(InputStream& is, int size) {
    std::array<std::byte, sizeof(std::uint64_t)> bytes;
    FillExactly(is, std::span(bytes).first(size));
    std::uint64_t bits = 0;
    for (int i = 0; i < size; ++i) bits = bits << 8 | static_cast<std::uint64_t>(bytes[i]);
    return bits;
}

void WriteString(OutputStream& os, std::optional<std::string_view> text) {
    Write(os, text ? std::optional(AsBytes(*text)) : std::nullopt, true);
}

std::optional<std::string> ReadString(InputStream& is) {
    const auto bytes = Read(is, true);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

void Write(OutputStream& os, ByteSpan data) {
    os.Write(data);
}

void Write(OutputStream& os, std::optional<ByteSpan> data, bool size) {
    if (size) WriteInt(os, data ? static_cast<int>(data->size()) : NONE);
    // An empty block is stored as length 0 and an absent one as -1, so the two stay distinct.
    // Without a length, absence can't be stored and value() throws.
    if (data || !size) os.Write(data.value());
}

std::optional<Bytes> Read(InputStream& is, int size) {
    if (size == NONE) return std::nullopt;
    // Other negative lengths must stop here, because as an unsigned limit they would become
    // enormous. NONE has to be handled first.
    if (size < 0) ThrowShortRead(size, 0);
    Bytes bytes = ReadUpTo(is, size);
    if (std::ssize(bytes) < size) ThrowShortRead(size, bytes.size());
    return bytes;
}

std::optional<Bytes> Read(InputStream& is, bool size) {
    return size ? Read(is, ReadInt(is)) : Read(is);
}

Bytes Read(InputStream& is) {
    return ReadUpTo(is, std::numeric_limits<std::size_t>::max());
}

std::optional<std::span<std::byte>> Read(InputStream& is, std::span<std::byte> buf, int size) {
    if (size == NONE) return std::nullopt;
    if (size > std::ssize(buf)) throw std::out_of_range("StreamUtil.Read : the buffer is too small");
    if (size > 0) FillExactly(is, buf.first(size));
    // This is the whole buffer, so bytes beyond `size` still hold what the caller had there.
    return buf;
}

void WriteCount(OutputStream& os, std::int64_t count, int arrayLengthBytes) {
    const int width = CountWidth(arrayLengthBytes);
    // The largest signed value of that width, 127 for one byte. The limit itself is refused, so
    // 126 is the highest count there. NONE passes and is stored as FF.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() >> (64 - 8 * width);
    if (count >= limit) {
        throw IOError("StreamUtil.WriteArray : out of range " + std::to_string(count) + " >= " + std::to_string(limit));
    }
    WriteBits(os, static_cast<std::uint64_t>(count), width);
}

std::int64_t ReadCount(InputStream& is, int arrayLengthBytes) {
    const int width = CountWidth(arrayLengthBytes);
    const int unusedBits = 64 - 8 * width;
    // Shifting up and back down extends the sign: a one-byte FF becomes -1 and not 255, while 7E
    // stays 126.
    const std::int64_t count = static_cast<std::int64_t>(ReadBits(is, width) << unusedBits) >> unusedBits;
    // Every element takes at least one byte.
    if (count < NONE || count > is.Available()) ThrowShortRead(count, is.Available());
    return count;
}

}  // namespace kabbit::StreamUtil
