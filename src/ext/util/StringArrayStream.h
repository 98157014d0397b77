#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

namespace kabbit::ext::util {

template <class T>
inline constexpr bool IS_TOKEN_SCALAR =
    std::same_as<T, bool> || std::same_as<T, std::int8_t> || std::same_as<T, std::int16_t> || std::same_as<T, int> ||
    std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

template <class T>
inline constexpr bool IS_TOKEN_VALUE = IS_TOKEN_SCALAR<T>;
template <class T>
inline constexpr bool IS_TOKEN_VALUE<std::vector<T>> = IS_TOKEN_VALUE<T>;
template <class T>
inline constexpr bool IS_TOKEN_VALUE<std::optional<std::vector<T>>> = IS_TOKEN_VALUE<T>;

/// Reads one line of a master-data table as a sequence of typed values.
///
/// An array is its count followed by its elements, to any depth. A negative count means none, which a
/// `std::optional<std::vector<T>>` keeps and a plain `std::vector<T>` reads as empty. A malformed number throws
/// `std::invalid_argument`; reading past the end throws `std::out_of_range`.
class StringArrayStream {
public:
    static constexpr std::string_view DEF_SPLIT = "|";

    explicit StringArrayStream(std::string_view str, std::string_view split = DEF_SPLIT) { Init(str, split); }
    explicit StringArrayStream(std::vector<std::string> tokens) : stream_(std::move(tokens)) {}

    void Init(std::string_view str, std::string_view split = DEF_SPLIT);
    void SetStream(std::vector<std::string> tokens);
    void Close() { SetStream({}); }

    bool IsRead() const { return Available() > 0; }
    int Lenght() const { return static_cast<int>(stream_.size()); }
    int Available() const { return Lenght() - pos_; }

    template <class T>
    T Get() {
        static_assert(IS_TOKEN_VALUE<T>,
                      "サポートされていない形式[ not a bool, a number, a text or an array of them ]");
        if constexpr (IS_TOKEN_SCALAR<T>) {
            return GetScalar<T>();
        } else if constexpr (std::same_as<T, std::vector<typename T::value_type>>) {
            return GetArray<typename T::value_type>().value_or(T{});
        } else {
            return GetArray<typename T::value_type::value_type>();
        }
    }

    template <class Element>
    std::optional<std::vector<Element>> GetArray() {
        const int count = GetInt();
        if (count < 0) return std::nullopt;
        std::vector<Element> array;
        ReadArray(array, count);
        return array;
    }

    /// Appends `size` elements that have no count in front of them.
    template <class Element>
    void ReadArray(std::vector<Element>& array, int size) {
        for (int i = 0; i < size; ++i) array.push_back(Get<Element>());
    }

    /// Lets a value be read by assignment: `int id = tokens;`.
    template <class T>
    requires IS_TOKEN_VALUE<T>
    operator T() { return Get<T>(); }

    std::string GetString() { return Get<std::string>(); }
    std::int8_t GetByte() { return Get<std::int8_t>(); }
    std::int16_t GetShort() { return Get<std::int16_t>(); }
    int GetInt() { return Get<int>(); }
    std::int64_t GetLong() { return Get<std::int64_t>(); }
    float GetFloat() { return Get<float>(); }
    std::vector<std::int8_t> GetByteArray() { return Get<std::vector<std::int8_t>>(); }
    std::vector<std::int16_t> GetShortArray() { return Get<std::vector<std::int16_t>>(); }
    std::vector<int> GetIntArray() { return Get<std::vector<int>>(); }
    std::vector<std::string> GetStringArray() { return Get<std::vector<std::string>>(); }
    std::vector<std::vector<std::int8_t>> GetByteDoubleArray() { return Get<std::vector<std::vector<std::int8_t>>>(); }
    std::vector<std::vector<std::int16_t>> GetShortDoubleArray() {
        return Get<std::vector<std::vector<std::int16_t>>>();
    }
    /// Two levels of ints, not an array of doubles.
    std::vector<std::vector<int>> GetDoubleArray() { return Get<std::vector<std::vector<int>>>(); }
    std::vector<std::vector<std::vector<int>>> GetIntTripleArray() {
        return Get<std::vector<std::vector<std::vector<int>>>>();
    }

    /// A reader over the next token, split further.
    StringArrayStream GetStringArrayStream(std::string_view split = DEF_SPLIT);
    /// The trimmed, non-empty parts of the next token.
    std::vector<std::string> GetSplit(std::string_view sep);

private:
    template <class T>
    T GetScalar();

    std::vector<std::string> stream_;
    int pos_ = 0;
};

}  // namespace kabbit::ext::util
