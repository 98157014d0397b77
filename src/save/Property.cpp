/*
 * Saves and loads a record through the same `ReadWrite`, so both directions agree on the layout.
 * The stream it is given decides whether slots are written or read.
 */
#include "save/Property.h"

#include "ext/util/LibStream.h"
#include "library/io/InputStream.h"
#include "library/io/OutputStream.h"

namespace kabbit::save {

// The live arrays are copied before the defaults take the arguments by move; the other way round,
// they would start out empty.
Property::Property(std::vector<int> ints, std::vector<std::int64_t> longs, std::vector<float> floats, Texts texts,
                   Blobs bytes)
    : ints(ints),
      longs(longs),
      floats(floats),
      bytes(bytes),
      texts(texts),
      defInts(std::move(ints)),
      defLongs(std::move(longs)),
      defFloats(std::move(floats)),
      defBytes(std::move(bytes)),
      defTexts(std::move(texts)) {}

Bytes Property::ToByteArray() {
    ByteArrayOutputStream output;
    ReadWrite(output);
    return output.ToByteArray();
}

void Property::Load(ByteSpan data) {
    ByteArrayInputStream input(data);
    ReadWrite(input);
}

void Property::ReadWrite(RecordStream stream) {
    // The order of these calls is the order in the saved data, so changing it breaks existing
    // records.
    Lib::ReadWriteDefault(stream, ints, defInts);
    Lib::ReadWriteDefault(stream, longs, defLongs);
    Lib::ReadWriteDefault(stream, floats, defFloats);
    Lib::ReadWriteDefault(stream, bytes, defBytes);
    Lib::ReadWriteDefault(stream, texts, defTexts);
}

}  // namespace kabbit::save
