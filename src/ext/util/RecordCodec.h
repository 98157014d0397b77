/*
 * Encodes a field by its static type: Write and Read send numbers to the primitive functions and
 * the rest through a nullable layer, which handles texts, lists, fixed arrays and savable objects.
 * Lists call Write and Read again for their elements, so nesting works to any depth, and one
 * Framing travels down unchanged to the objects inside. An object is an optional class name
 * followed by a block, and its own ReadWrite or ReadWriteSystem fills or consumes that block.
 * Nothing in the bytes tells the type of a field, so reading must ask for the same types in the
 * same order, with the same Framing, as writing did.
 */
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "ext/util/RecordStream.h"

/// The encodings behind `Lib::ReadWrite`, chosen at compile time by a field's type. Include LibStream.h instead.
namespace kabbit::ext::util::codec {

inline constexpr int FUNC_READ_WRITE = 0;
inline constexpr int FUNC_READ_WRITE_SYSTEM = 1;

/// How every object inside one value is framed.
struct Framing {
    // Has to be the same for writing and reading, since no mark in the data shows whether a class
    // name is present.
    bool saveClassName = false;
    int funcId = FUNC_READ_WRITE;
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

// Exact types only, without conversions. Each type listed here needs its pair of explicit
// instantiations in RecordCodec.cpp, or the program does not link.
template <class T>
concept Primitive =
    OneOf<T, bool, std::byte, std::uint8_t, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double>;

template <class T>
concept HasReadWrite = requires(T& object, RecordStream stream) {
    object.ReadWrite(stream);
};
template <class T>
concept HasReadWriteSystem = requires(T& object, RecordStream stream) {
    object.ReadWriteSystem(stream);
};
// One operation is enough to compile; asking for the one a type lacks shows up at run time through
// ThrowMissingOperation.
template <class T>
concept Savable = HasReadWrite<T> || HasReadWriteSystem<T>;

template <class T>
inline constexpr bool IS_LIST = false;
template <class T>
inline constexpr bool IS_LIST<std::vector<T>> = true;

template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
inline constexpr bool IS_POINTER = false;
template <class T>
inline constexpr bool IS_POINTER<std::unique_ptr<T>> = true;
// Sharing is not recorded: two pointers to one object store it twice and read back as two separate
// objects.
template <class T>
inline constexpr bool IS_POINTER<std::shared_ptr<T>> = true;

template <Primitive T>
void WritePrimitive(OutputStream& os, T value);
template <Primitive T>
T ReadPrimitive(InputStream& is);

/// Null is stored as none.
void WriteText(OutputStream& os, const std::string* text);
std::optional<std::string> ReadText(InputStream& is);

/// An element count, checked against the bytes left: every element takes at least one.
std::size_t ReadCount(InputStream& is);

/// Runs `body` on a stream of its own, which is stored with its length in front.
void ReadWriteBlock(RecordStream stream, const std::function<void(RecordStream)>& body);

using RecordFactory = std::unique_ptr<IReadWrite> (*)();
void RegisterClass(const std::type_info& type, std::string name, RecordFactory factory);
void WriteClassName(OutputStream& os, const std::type_info& type);
/// A fresh object of the registered class whose name comes next.
std::unique_ptr<IReadWrite> ReadClassName(InputStream& is);

[[noreturn]] void ThrowFormatError(const char* reason);
[[noreturn]] void ThrowMissingOperation(int funcId);

// Declared ahead because the list helpers below call Write and Read for their elements, while
// Write and Read are themselves built on those helpers.
template <class T>
void Write(OutputStream& os, const T& value, Framing framing);
template <class T>
T Read(InputStream& is, Framing framing);

// The constexpr tests keep out calls to a method T does not have, and the run-time tests then pick
// by funcId. A known funcId without its method throws; any other value runs nothing, which leaves
// an empty block when writing and skips the block when reading.
template <Savable T>
void ReadWriteObjectBlock(RecordStream stream, T& object, int funcId) {
    ReadWriteBlock(stream, [&](RecordStream block) {
        if constexpr (HasReadWrite<T>) {
            if (funcId == FUNC_READ_WRITE) return object.ReadWrite(block);
        }
        if constexpr (HasReadWriteSystem<T>) {
            if (funcId == FUNC_READ_WRITE_SYSTEM) return object.ReadWriteSystem(block);
        }
        if (funcId == FUNC_READ_WRITE || funcId == FUNC_READ_WRITE_SYSTEM) ThrowMissingOperation(funcId);
    });
}

template <Savable T>
void WriteObject(OutputStream& os, const T& object, Framing framing) {
    // For a polymorphic T, typeid gives the dynamic type, so a derived object held through a base
    // pointer is stored under its own class name.
    if (framing.saveClassName) WriteClassName(os, typeid(object));
    // One operation serves both directions, so it cannot be const; it changes nothing while writing.
    ReadWriteObjectBlock(os, const_cast<T&>(object), framing.funcId);
}

template <Savable T>
std::unique_ptr<T> ReadObject(InputStream& is, Framing framing) {
    std::unique_ptr<T> object;
    if (framing.saveClassName) {
        std::unique_ptr<IReadWrite> named = ReadClassName(is);
        // Tested before release(), so that a misfit is still owned by `named` and gets freed when
        // the exception leaves.
        if (!dynamic_cast<T*>(named.get())) ThrowFormatError("the stored class does not fit the field");
        object.reset(dynamic_cast<T*>(named.release()));
    } else if constexpr (std::is_abstract_v<T>) {
        ThrowFormatError("an abstract field needs a stored class name");
    } else {
        object = std::make_unique<T>();
    }
    // The object exists before its data is read: a default-constructed or factory-made one is
    // filled in place.
    ReadWriteObjectBlock(is, *object, framing.funcId);
    return object;
}

template <class List>
void WriteList(OutputStream& os, const List& list, Framing framing) {
    // Fixed arrays store their count too, which lets ReadNullable detect a changed length.
    WritePrimitive(os, static_cast<std::int32_t>(list.size()));
    for (const typename List::value_type& element : list) Write(os, element, framing);
}

template <class T>
std::vector<T> ReadElements(InputStream& is, Framing framing) {
    std::vector<T> list;
    // ReadCount runs once, in the loop's initializer, and has already limited the count to the
    // bytes left.
    for (std::size_t left = ReadCount(is); left > 0; --left) list.push_back(Read<T>(is, framing));
    return list;
}

/// Writes a text, list or object that may be none (null).
template <class T>
void WriteNullable(OutputStream& os, const T* value, Framing framing) {
    if constexpr (std::same_as<T, std::string>) {
        WriteText(os, value);
    } else {
        WritePrimitive(os, value != nullptr);
        if (!value) return;
        if constexpr (IS_LIST<T> || IS_ARRAY<T>) {
            WriteList(os, *value, framing);
        } else {
            static_assert(Savable<T>, "対応外の型 : not a number, a text, a list or a savable object");
            WriteObject(os, *value, framing);
        }
    }
}

template <class T>
std::optional<T> ReadNullable(InputStream& is, Framing framing) {
    if constexpr (std::same_as<T, std::string>) {
        return ReadText(is);
    } else {
        if (!ReadPrimitive<bool>(is)) return std::nullopt;
        if constexpr (IS_LIST<T>) {
            return ReadElements<typename T::value_type>(is, framing);
        } else if constexpr (IS_ARRAY<T>) {
            auto elements = ReadElements<typename T::value_type>(is, framing);
            T array{};
            // The array's length is part of its type, so a stored count of 3 cannot fill an array
            // of 4 and throws instead of leaving a default element.
            if (elements.size() != array.size()) ThrowFormatError("a fixed array has the wrong length");
            std::move(elements.begin(), elements.end(), array.begin());
            return array;
        } else {
            static_assert(Savable<T>, "対応外の型 : not a number, a text, a list or a savable object");
            return std::move(*ReadObject<T>(is, framing));
        }
    }
}

// A plain value passes its own address, so it gets the same bytes as an optional that holds it. A
// number is the exception: it has no mark for none, and an optional number fails the static_assert
// in WriteNullable.
template <class T>
void Write(OutputStream& os, const T& value, Framing framing) {
    if constexpr (Primitive<T>) {
        WritePrimitive(os, value);
    } else if constexpr (IS_OPTIONAL<T> || IS_POINTER<T>) {
        WriteNullable(os, value ? &*value : nullptr, framing);
    } else {
        WriteNullable(os, &value, framing);
    }
}

template <class T>
T Read(InputStream& is, Framing framing) {
    if constexpr (Primitive<T>) {
        return ReadPrimitive<T>(is);
    } else if constexpr (IS_POINTER<T>) {
        // Reads the flag itself instead of using ReadNullable, as the pointer must take over the
        // very object that ReadObject made, possibly of a derived class.
        if (!ReadPrimitive<bool>(is)) return nullptr;
        return ReadObject<typename T::element_type>(is, framing);
    } else if constexpr (IS_OPTIONAL<T>) {
        return ReadNullable<typename T::value_type>(is, framing);
    } else {
        std::optional<T> value = ReadNullable<T>(is, framing);
        // Only the reader tells a plain field from an optional one: none is valid data for the
        // latter and damage for the former.
        if (!value) ThrowFormatError("a required value is stored as none");
        return std::move(*value);
    }
}

}  // namespace kabbit::ext::util::codec
