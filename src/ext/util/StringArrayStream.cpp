/*
 * Splits a line into tokens and hands them out one by one as typed values. Each read, nested
 * arrays included, ends in GetScalar, which moves the shared position forward; the order of the
 * calls therefore decides what each value means.
 */
#include "ext/util/StringArrayStream.h"

#include <stdexcept>

#include "ext/util/Lib.h"
#include "library/util/NumberText.h"
#include "library/util/StringUtil.h"

namespace kabbit::ext::util {

void StringArrayStream::Init(std::string_view str, std::string_view split) {
    SetStream(Lib::Split(str, split));
}

void StringArrayStream::SetStream(std::vector<std::string> tokens) {
    stream_ = std::move(tokens);
    pos_ = 0;
}

// The position moves before the token is parsed, so a malformed number is used up even though it
// throws. A bool is a number here: 0 is false, 2 is true, and a word such as "true" is malformed.
template <class T>
T StringArrayStream::GetScalar() {
    if (!IsRead()) throw std::out_of_range("the line ends after " + std::to_string(pos_) + " values");
    const std::string_view token = StringUtil::Trim(stream_[pos_++]);
    if constexpr (std::same_as<T, std::string>) {
        return std::string(token);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseNumber<int>(token) != 0;
    } else {
        return ParseNumber<T>(token);
    }
}

template bool StringArrayStream::GetScalar<bool>();
template std::int8_t StringArrayStream::GetScalar<std::int8_t>();
template std::int16_t StringArrayStream::GetScalar<std::int16_t>();
template int StringArrayStream::GetScalar<int>();
template std::int64_t StringArrayStream::GetScalar<std::int64_t>();
template float StringArrayStream::GetScalar<float>();
template double StringArrayStream::GetScalar<double>();
template std::string StringArrayStream::GetScalar<std::string>();

// Uses up one token of this reader; the new reader owns its tokens and keeps its own position.
StringArrayStream StringArrayStream::GetStringArrayStream(std::string_view split) {
    return StringArrayStream(GetString(), split);
}

std::vector<std::string> StringArrayStream::GetSplit(std::string_view sep) {
    return Lib::Split(GetString(), sep, true, true);
}

}  // namespace kabbit::ext::util
