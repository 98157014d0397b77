/*
 * Backs the record serializer with its non-template parts. Reading code queues follow-up work
 * through `AddLoadFinalEvent`, and `LoadFinalEvent` runs it later, so the caller has to invoke
 * that once the record is complete. The text helpers are a pair: `IntAryToText` undoes
 * `TextToIntAry`.
 */
#include "ext/util/LibStream.h"

#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"
#include "library/util/Teardown.h"

namespace kabbit::Lib {
namespace {

constexpr std::size_t BYTES_PER_INT = 4;

PerRun<std::vector<FuncLoadFinalEvent>> loadFinalEvents_;

}  // namespace

bool CheckReadWrite(RecordStream stream) {
    return stream.IsWriting() || stream.Input().Available() > 0;
}

void RoundTrip(const std::function<void(OutputStream&)>& write, const std::function<void(InputStream&)>& read) {
    ByteArrayOutputStream output;
    write(output);
    ByteArrayInputStream input(output.View());
    read(input);
}

void AddLoadFinalEvent(RecordStream stream, FuncLoadFinalEvent callback) {
    if (stream.IsReading()) loadFinalEvents_->push_back(std::move(callback));
}

void LoadFinalEvent() {
    // By index and on a copy, since a callback may load something that queues another.
    for (std::size_t i = 0; i < loadFinalEvents_->size(); ++i) {
        const FuncLoadFinalEvent callback = (*loadFinalEvents_)[i];
        callback();
    }
    loadFinalEvents_->clear();
}

std::vector<int> TextToIntAry(std::string_view text) {
    // One int for the length, then the bytes rounded up to whole ints: 5 bytes take 1 + 8 / 4 = 3
    // ints.
    std::vector<int> packed(1 + (text.size() + BYTES_PER_INT - 1) / BYTES_PER_INT);
    packed[0] = static_cast<int>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Going through unsigned char keeps a byte above 127 from sign-extending over its
        // neighbours.
        packed[1 + i / BYTES_PER_INT] |= static_cast<unsigned char>(text[i]) << (i % BYTES_PER_INT * 8);
    }
    return packed;
}

std::string IntAryToText(std::span<const int> packed) {
    // Emptiness is tested first, as `packed[0]` and `size() - 1` both need an element.
    if (packed.empty() || packed[0] < 0 || static_cast<std::size_t>(packed[0]) > (packed.size() - 1) * BYTES_PER_INT) {
        codec::ThrowFormatError("a packed text is shorter than its length");
    }
    std::string text(packed[0], '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(packed[1 + i / BYTES_PER_INT] >> (i % BYTES_PER_INT * 8));
    }
    return text;
}

}  // namespace kabbit::Lib
