/*
 * Trims, splits, fills, pads and cuts UTF-8 text. The splitting functions rest on SplitView, whose
 * parts are only views, and Split copies them into strings of their own. Both Replace functions
 * translate first and leave the substitution to ReplaceAll, which also works without translation.
 */
#include "library/util/StringUtil.h"

#include <algorithm>
#include <stdexcept>

#include "library/util/Language.h"
#include "library/util/Utf8.h"

namespace kabbit::StringUtil {
namespace {

constexpr std::string_view FULL_WIDTH_BLANK = "\u3000";

// Tests ASCII only, so bytes of multi-byte UTF-8 characters never count as blanks.
bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string_view Trim(std::string_view text) {
    // Each round removes one blank from one end, so ASCII and full-width blanks may be mixed in
    // any order.
    while (!text.empty()) {
        if (IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
        } else if (IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
        } else if (text.starts_with(FULL_WIDTH_BLANK)) {
            text.remove_prefix(FULL_WIDTH_BLANK.size());
        } else if (text.ends_with(FULL_WIDTH_BLANK)) {
            text.remove_suffix(FULL_WIDTH_BLANK.size());
        } else {
            break;
        }
    }
    return text;
}

std::vector<std::string_view> SplitView(std::string_view text, std::string_view separator, bool zeroSkip, bool trim) {
    std::vector<std::string_view> parts;
    while (true) {
        // An empty separator leaves the text in one piece. Searching for it would match at 0
        // forever without consuming anything.
        const std::size_t cut = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = trim ? Trim(text.substr(0, cut)) : text.substr(0, cut);
        // "a,,b" gives three parts, or two with `zeroSkip`. Empty text gives one empty part, or
        // none with `zeroSkip`.
        if (!zeroSkip || !part.empty()) parts.push_back(part);
        if (cut == text.npos) return parts;
        text.remove_prefix(cut + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool zeroSkip, bool trim) {
    const auto parts = SplitView(text, separator, zeroSkip, trim);
    return {parts.begin(), parts.end()};
}

std::vector<std::string> Split(std::string_view text, char separator, bool zeroSkip, bool trim) {
    return Split(text, std::string_view(&separator, 1), zeroSkip, trim);
}

std::string Replace(std::string_view value, std::string_view args) {
    if (args.empty()) return std::string(value);
    std::string text = Language::LT(value);
    int index = 0;
    // Each step translates again, so a half-filled text can have a translation of its own.
    for (const std::string_view arg : SplitView(args, "\t", false, false)) {
        // "<0>/<1>" with "3 TAB 5" becomes "3/<1>" and then "3/5". An empty argument still uses up
        // its number.
        text = Replace(text, '<' + std::to_string(index++) + '>', arg);
    }
    return text;
}

std::string Replace(std::string_view value, std::string_view oldStr, std::string_view newStr) {
    // The view lasts only until this thread translates again, so nothing that translates may run
    // before ReplaceAll has built its own string.
    return ReplaceAll(Language::TranslateView(value), oldStr, newStr);
}

std::string ReplaceAll(std::string_view text, std::string_view oldStr, std::string_view newStr) {
    std::string result;
    // Only the text after each match is searched, so a `newStr` that contains `oldStr` is not
    // replaced again. An empty `oldStr` changes nothing.
    for (std::size_t at = text.find(oldStr); at != text.npos && !oldStr.empty(); at = text.find(oldStr)) {
        result.append(text.substr(0, at)).append(newStr);
        text.remove_prefix(at + oldStr.size());
    }
    result += text;
    return result;
}

std::string EnclosedText(std::string_view text, std::string_view start, std::string_view end) {
    const std::size_t open = text.find(start);
    // Without a `start`, the result begins at the front: "ab)" gives "ab".
    const std::size_t from = open == text.npos ? 0 : open + Utf8::Offset(text.substr(open), 1);
    // Searched from the front of the text, so in "a)b(c)" the first ")" comes before the opening
    // one and the call throws.
    const std::size_t to = text.find(end);
    if (to == text.npos || to < from) throw std::out_of_range("nothing is enclosed in " + std::string(text));
    return std::string(text.substr(from, to - from));
}

std::string FormatString(std::string_view value, int len, char fill, bool left) {
    // The clamp returns a text longer than `len` uncut; a negative count would turn into a huge
    // size.
    const std::string padding(std::max(0, len - Utf8::Length(value)), fill);
    return left ? std::string(value) + padding : padding + std::string(value);
}

std::string FormatString(int number, int len, char fill) {
    return FormatString(std::to_string(number), len, fill, false);
}

std::string_view BaseName(std::string_view fileName) {
    if (const std::size_t slash = fileName.rfind('/'); slash != fileName.npos) fileName.remove_prefix(slash + 1);
    // The folder is already gone, so a dot in its name can't cut the result: "v1.2/readme" gives
    // "readme". Only the last extension goes: "b.tar.gz" gives "b.tar".
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace kabbit::StringUtil
