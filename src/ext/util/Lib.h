#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "ext/ui/TLText.h"
#include "ext/util/LibMath.h"
#include "ext/util/LibRandom.h"
#include "ext/util/LibSort.h"

/// The helpers that all game code shares. Drawing is in LibRender.h, text in LibString.h, saving in LibStream.h.
namespace kabbit::Lib {

inline constexpr int NO = 0;
inline constexpr int YES = 1;

inline constexpr int DIR_UP = 0;
inline constexpr int DIR_RIGHT = 1;
inline constexpr int DIR_DOWN = 2;
inline constexpr int DIR_LEFT = 3;

/// {dx, dy} by `DIR_` constant; y grows downwards.
inline constexpr std::array<std::array<int, 2>, 4> DIR_LIST{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
/// {dx, dy} clockwise from up.
inline constexpr std::array<std::array<int, 2>, 8> DIR_8_LIST{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

void Log(std::string_view s);

/// Wall-clock milliseconds since 1970, UTC.
std::int64_t CurrentTimeMillis();
/// Today's local date as the number yyyymmdd.
std::int64_t DateNowValue();

/// Cuts `text` at every `split`; `trim` trims the parts, then `zeroSkip` drops the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view split, bool zeroSkip = false, bool trim = false);

/// Wraps constant Japanese texts so that they follow the current language.
TLText StaticString(std::string_view text);
std::vector<TLText> StaticString(std::initializer_list<const char*> texts);
std::vector<std::vector<TLText>> StaticString(std::initializer_list<std::initializer_list<const char*>> rows);

/// Rebuilds the translation table from the master data and re-translates every record from language `now` to `next`
/// (-1 and -1 at boot).
void UpdateLanguage(int now, int next);

/// Runs the callback on a thread of its own and waits for it.
void Await(const std::function<void()>& callback);

/// Every frame's sprites, by frame and layer. A layer that is absent from a frame gives a sprite that draws nothing.
std::vector<std::vector<Sprite>> GetCopyMotion(const Motion& motion);

template <class List>
constexpr bool CheckLength(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// True when `rows[y][x]` exists.
template <class Rows>
constexpr bool CheckLength(const Rows& rows, int x, int y) {
    return CheckLength(rows, y) && CheckLength(rows[y], x);
}

/// Nested vectors of default values, one level for each count: `MakeArray<int>(rows, columns)`.
template <class T, class... Counts>
auto MakeArray(int count, Counts... counts) {
    if constexpr (sizeof...(counts) == 0) {
        return std::vector<T>(count);
    } else {
        return std::vector<decltype(MakeArray<T>(counts...))>(count, MakeArray<T>(counts...));
    }
}

}  // namespace kabbit::Lib
