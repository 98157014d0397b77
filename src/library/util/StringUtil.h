#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

/// Splitting, padding and placeholder filling. The text-file readers are in TextFile.h.
namespace kabbit::StringUtil {

/// Drops white space, the full-width blank included, from both ends.
std::string_view Trim(std::string_view text);

/// Cuts at every separator. `trim` trims each part, and `zeroSkip` drops the parts that are then empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool zeroSkip, bool trim);
std::vector<std::string> Split(std::string_view text, char separator, bool zeroSkip, bool trim);

/// As Split, with the parts pointing into `text`.
std::vector<std::string_view> SplitView(std::string_view text, std::string_view separator, bool zeroSkip, bool trim);

/// Translates `value` and fills "<0>", "<1>"... with the TAB-separated `args`. With no args, `value` comes back
/// untranslated.
std::string Replace(std::string_view value, std::string_view args);

/// Translates `value`, then replaces every `oldStr`.
std::string Replace(std::string_view value, std::string_view oldStr, std::string_view newStr);

/// Replaces every `oldStr` and translates nothing.
std::string ReplaceAll(std::string_view text, std::string_view oldStr, std::string_view newStr);

/// The text between the first `start`, which counts as one character, and the first `end`. Throws std::out_of_range
/// when there is no such `end`.
std::string EnclosedText(std::string_view text, std::string_view start, std::string_view end);

/// Pads to `len` characters: in front, or behind when `left`.
std::string FormatString(std::string_view value, int len, char fill, bool left);
std::string FormatString(int number, int len, char fill);

/// A file name without its folder and extension.
std::string_view BaseName(std::string_view fileName);

}  // namespace kabbit::StringUtil
