/*
 * Turns single values, texts, class names and object blocks into bytes and back; the templates in
 * the header build lists and whole objects out of these. Writing and reading mirror each other
 * call by call, so a change to one side changes the stored format and needs the same change on the
 * other. Polymorphic objects rely on the map behind Classes(): a class has to be registered before
 * its name can be written or read.
 */
#include "ext/util/RecordCodec.h"

#include <map>
#include <typeindex>

#include "ext/util/LibStream.h"
#include "library/util/StreamUtil.h"

namespace kabbit::ext::util::codec {
namespace {

/// Stored in front of every class name and ignored when read.
constexpr std::string_view MODULE_NAME = "kabbit";
constexpr int COUNT_BYTES = 4;

struct NamedClass {
    std::string name;
    RecordFactory create;
};

// The static is built on first use, so RegisterClass also works when called during the static
// initialization of another source file.
std::map<std::type_index, NamedClass>& Classes() {
    static std::map<std::type_index, NamedClass> classes;
    return classes;
}

// Reads a count and then that many 32-bit ints, the counterpart of the WriteArray calls in
// WriteClassName.
std::string ReadPackedText(InputStream& is) {
    return Lib::IntAryToText(ReadElements<int>(is, {}));
}

}  // namespace

template <Primitive T>
void WritePrimitive(OutputStream& os, T value) {
    StreamUtil::WriteNumber(os, value);
}

template <Primitive T>
T ReadPrimitive(InputStream& is) {
    return StreamUtil::ReadNumber<T>(is);
}

// Instantiated here, so that every savable class need not include the stream headers.
template void WritePrimitive(OutputStream&, bool);
template bool ReadPrimitive<bool>(InputStream&);
template void WritePrimitive(OutputStream&, std::byte);
template std::byte ReadPrimitive<std::byte>(InputStream&);
template void WritePrimitive(OutputStream&, std::uint8_t);
template std::uint8_t ReadPrimitive<std::uint8_t>(InputStream&);
template void WritePrimitive(OutputStream&, std::int8_t);
template std::int8_t ReadPrimitive<std::int8_t>(InputStream&);
template void WritePrimitive(OutputStream&, std::int16_t);
template std::int16_t ReadPrimitive<std::int16_t>(InputStream&);
template void WritePrimitive(OutputStream&, std::int32_t);
template std::int32_t ReadPrimitive<std::int32_t>(InputStream&);
template void WritePrimitive(OutputStream&, std::int64_t);
template std::int64_t ReadPrimitive<std::int64_t>(InputStream&);
template void WritePrimitive(OutputStream&, float);
template float ReadPrimitive<float>(InputStream&);
template void WritePrimitive(OutputStream&, double);
template double ReadPrimitive<double>(InputStream&);

void WriteText(OutputStream& os, const std::string* text) {
    StreamUtil::WriteString(os, text ? std::optional<std::string_view>(*text) : std::nullopt);
}

std::optional<std::string> ReadText(InputStream& is) {
    return StreamUtil::ReadString(is);
}

std::size_t ReadCount(InputStream& is) {
    const int count = StreamUtil::ReadInt(is);
    // A count of 1000 with 12 bytes left throws before an element is read. A count of 12 still
    // passes for four-byte elements: the check bounds the loop but does not prove that the data
    // suffices.
    if (count < 0 || count > is.Available()) ThrowFormatError("an element count does not fit the data");
    return static_cast<std::size_t>(count);
}

void ReadWriteBlock(RecordStream stream, const std::function<void(RecordStream)>& body) {
    if (stream.IsWriting()) {
        // The length goes in front of the block and is known only once the body has run, so the
        // body fills a buffer first.
        ByteArrayOutputStream block;
        body(block);
        StreamUtil::Write(stream.Output(), block.View(), true);
        return;
    }
    // The whole block leaves the outer stream before the body runs. Bytes the body does not read
    // are dropped with the buffer, and the outer stream already stands at the next value.
    std::optional<Bytes> bytes = StreamUtil::Read(stream.Input(), true);
    if (!bytes) ThrowFormatError("an object has no block");
    ByteArrayInputStream block(std::move(*bytes));
    body(block);
}

// Registering a type again replaces its entry. Names must differ between types, because
// ReadClassName takes the first entry that matches.
void RegisterClass(const std::type_info& type, std::string name, RecordFactory factory) {
    Classes()[type] = {std::move(name), factory};
}

void WriteClassName(OutputStream& os, const std::type_info& type) {
    const auto found = Classes().find(type);
    // An unregistered type is a mistake in the program, hence logic_error; an unknown name met
    // while reading is blamed on the data and throws RecordFormatError.
    if (found == Classes().end()) throw std::logic_error(std::string("対応外の型 : ") + type.name());
    StreamUtil::WriteArray(os, Lib::TextToIntAry(MODULE_NAME), COUNT_BYTES);
    StreamUtil::WriteArray(os, Lib::TextToIntAry(found->second.name), COUNT_BYTES);
}

std::unique_ptr<IReadWrite> ReadClassName(InputStream& is) {
    ReadPackedText(is);
    const std::string name = ReadPackedText(is);
    // The map is keyed by type for writing, so finding a name means walking through it.
    for (const auto& [type, named] : Classes()) {
        if (named.name == name) return named.create();
    }
    throw RecordFormatError("対応外の型 : " + name);
}

void ThrowFormatError(const char* reason) {
    throw RecordFormatError(std::string("damaged record: ") + reason);
}

void ThrowMissingOperation(int funcId) {
    throw std::logic_error(funcId == FUNC_READ_WRITE ? "the object has no ReadWrite"
                                                     : "the object has no ReadWriteSystem");
}

}  // namespace kabbit::ext::util::codec
