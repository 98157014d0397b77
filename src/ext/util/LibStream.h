#pragma once

#include <span>
#include <string_view>

#include "ext/util/RecordCodec.h"

/// The record serializer. A savable object lists its fields once, for both directions:
///
///     void Mail::ReadWrite(RecordStream stream) {
///         Lib::ReadWrite(stream, type_);
///         if (Lib::CheckReadWrite(stream)) Lib::ReadWrite(stream, addedLater_);
///     }
///
/// A field is a bool, a byte, a 16, 32 or 64-bit signed integer, a float, a double, a `std::string`, an object with a
/// default constructor and a `ReadWrite` or `ReadWriteSystem` member, or a `std::vector` or `std::array` of fields.
/// A field that may be none is a `std::optional`, `unique_ptr` or `shared_ptr`; the stored bytes are the same, but for
/// any other field a stored none is a `RecordFormatError`. A failed read throws and leaves the field as it was.
namespace kabbit::Lib {

using codec::FUNC_READ_WRITE;
using codec::FUNC_READ_WRITE_SYSTEM;

/// Called with the field after it has been read, to re-attach what is not stored.
template <class T>
using ReadWriteOption = std::type_identity_t<std::function<void(T&)>>;

/// Writes `value`, or replaces it by a freshly constructed one read from the stream. `option` never sees none: that is
/// a `RecordFormatError`. `saveClassName` needs the classes to be known to `RegisterClass`.
template <class T>
void ReadWrite(RecordStream stream, T& value, const ReadWriteOption<T>& option = nullptr, bool saveClassName = false,
               int funcId = FUNC_READ_WRITE) {
    const codec::Framing framing{saveClassName, funcId};
    if (stream.IsWriting()) return codec::Write(stream.Output(), value, framing);

    T read = codec::Read<T>(stream.Input(), framing);
    if constexpr (codec::IS_OPTIONAL<T> || codec::IS_POINTER<T>) {
        if (option && !read) codec::ThrowFormatError("a required object is stored as none");
    }
    value = std::move(read);
    if (option) option(value);
}

/// `ReadWrite` for objects that are stored by their `ReadWriteSystem`.
template <class T>
void ReadWriteSystem(RecordStream stream, T& value, const ReadWriteOption<T>& option = nullptr) {
    ReadWrite(stream, value, option, false, FUNC_READ_WRITE_SYSTEM);
}

/// Guards fields that were added later: false once a block written before they existed has run out.
bool CheckReadWrite(RecordStream stream);

template <class T>
std::optional<std::vector<T>> ReadList(InputStream& stream, bool saveClassName = false, int funcId = FUNC_READ_WRITE) {
    return codec::ReadNullable<std::vector<T>>(stream, {saveClassName, funcId});
}

/// Reads an array and fits it to `def`: extra elements are dropped, missing ones are taken from `def`.
template <class List>
List ReadArrayLength(InputStream& stream, List def) {
    auto stored = codec::Read<std::vector<typename List::value_type>>(stream, {});
    for (std::size_t i = 0; i < std::min(stored.size(), def.size()); ++i) def[i] = std::move(stored[i]);
    return def;
}

/// `ReadWrite` for a vector or array whose length follows the current data rather than the stored data.
template <class List>
void ReadWriteDefault(RecordStream stream, List& value, const std::type_identity_t<List>& def) {
    if (stream.IsWriting()) return ReadWrite(stream, value);
    value = ReadArrayLength(stream.Input(), def);
}

/// Without a default the field reads as none, whatever was stored.
template <class List>
void ReadWriteDefault(RecordStream stream, std::optional<List>& value,
                      const std::type_identity_t<std::optional<List>>& def) {
    if (stream.IsReading() && def) {
        value = ReadArrayLength(stream.Input(), *def);
        return;
    }
    ReadWrite(stream, value);
    if (stream.IsReading()) value.reset();
}

/// Runs `write` on a memory stream, then `read` on the bytes it wrote.
void RoundTrip(const std::function<void(OutputStream&)>& write, const std::function<void(InputStream&)>& read);

/// A deep copy of what is stored of `org`.
template <class T>
T GetCopy(const T& org) {
    T copy{};
    RoundTrip([&](OutputStream& os) { codec::Write(os, org, {}); }, [&](InputStream& is) { ReadWrite(is, copy); });
    return copy;
}

/// Lets objects of class `T` be stored with their class name, and so be read into a pointer to a base class.
template <std::derived_from<IReadWrite> T>
void RegisterClass(std::string_view qualifiedName) {
    codec::RegisterClass(typeid(T), std::string(qualifiedName),
                         []() -> std::unique_ptr<IReadWrite> { return std::make_unique<T>(); });
}

using FuncLoadFinalEvent = std::function<void()>;

/// While reading, queues work that has to wait until the whole record is there. Does nothing while writing.
void AddLoadFinalEvent(RecordStream stream, FuncLoadFinalEvent callback);
/// Runs the queued work in order. The queue is kept if a callback throws.
void LoadFinalEvent();

/// Packs a text as its byte count, then four bytes an int, lowest first.
std::vector<int> TextToIntAry(std::string_view text);
std::string IntAryToText(std::span<const int> packed);

}  // namespace kabbit::Lib
