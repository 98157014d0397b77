#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "ext/util/RecordStream.h"
#include "platform/Bytes.h"

namespace kabbit::save {

/// A save container: five arrays of typed slots, indexed by slot id.
///
/// Loading fits every array to the length it was built with, so an older record gains the newer slots at their
/// defaults.
class Property {
public:
    using Texts = std::vector<std::optional<std::string>>;
    using Blobs = std::vector<std::optional<Bytes>>;

    Property(std::vector<int> ints, std::vector<std::int64_t> longs, std::vector<float> floats, Texts texts,
             Blobs bytes);

    Bytes ToByteArray();
    /// Throws when the data is cut short or lacks a section.
    void Load(ByteSpan data);
    void ReadWrite(RecordStream stream);

    std::vector<int> ints;
    std::vector<std::int64_t> longs;
    std::vector<float> floats;
    Blobs bytes;
    Texts texts;

private:
    std::vector<int> defInts;
    std::vector<std::int64_t> defLongs;
    std::vector<float> defFloats;
    Blobs defBytes;
    Texts defTexts;
};

}  // namespace kabbit::save
