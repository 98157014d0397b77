/*
 * Draws, measures, wraps and builds texts that may carry markup in angle brackets. The overloads
 * that take a size derive their font through `GetFont`, so a width measured at a size belongs to
 * the same font that draws it. `ColorTag` and `Pictograph` produce markup, and `EraseTags` takes
 * it out where only the visible characters count. Numbers become text through `DecimalText`, which
 * hides binary rounding noise.
 */
#include "ext/util/LibString.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/util/Language.h"
#include "library/util/NumberText.h"
#include "library/util/Numeric.h"
#include "library/util/StringUtil.h"
#include "library/util/Utf8.h"

namespace kabbit::Lib {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr float SHADOW_OFFSET = 0.5f;

/// The text without its markup, in a buffer that the next call reuses.
std::string_view EraseTags(std::string_view text) {
    thread_local std::string erased;
    erased.clear();
    bool inTag = false;
    for (const char c : text) {
        if (c == '<' || c == '>') {
            // Either bracket is dropped and sets the state anew, so a lone '>' vanishes, while a
            // '<' that is not closed swallows the rest of the text.
            inTag = c == '<';
        } else if (!inTag) {
            erased += c;
        }
    }
    return erased;
}

// Rounds by printing to `digits` significant digits and parsing that back, then leaves the final
// form to `ToText`. With 7 digits, 0.1f * 3 arrives as 0.3000000119, prints as 0.3 and is parsed
// as the double nearest to 0.3.
std::string SignificantDigits(double value, int digits) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, digits).ptr;
    std::from_chars(buffer.data(), end, value);
    // The comparison also holds for -0.0, which is thereby replaced by a zero without a sign.
    return ToText(value == 0 ? 0.0 : value);
}

}  // namespace

Font GetFont(Graphics& g, int size) {
    Font font = g.GetFont();
    font.SetSize(size);
    return font;
}

int GetFontHeight(Graphics& g, int size) {
    return GetFont(g, size).GetHeight();
}

void DrawString(Graphics& g, int size, std::string_view text, float x, float y, int anchor) {
    g.PushFont(GetFont(g, size));
    g.DrawString(text, x, y, anchor);
    g.PopFont();
}

void DrawString(Graphics& g, std::string_view text, float x, float y, int anchor) {
    DrawString(g, Font::DEFAULT_SIZE, text, x, y, anchor);
}

void DrawString2(Graphics& g, int size, std::string_view text, float x, float y, int anchor) {
    DrawString(g, size, text, x, y, anchor);
}

void DrawShadowString(Graphics& g, int size, std::string_view text, float x, float y, int anchor, int shadow) {
    const int color = g.Color();
    g.SetColor(shadow);
    // The shadow goes first so that the text covers it, and without markup so that a colour tag
    // cannot recolour it.
    DrawString(g, size, EraseTags(text), x, y, anchor);
    g.SetColor(color);
    DrawString(g, size, text, x - SHADOW_OFFSET, y - SHADOW_OFFSET, anchor);
}

void DrawShadowString(Graphics& g, std::string_view text, float x, float y, int anchor, int shadow) {
    DrawShadowString(g, Font::DEFAULT_SIZE, text, x, y, anchor, shadow);
}

void DrawStringBold(Graphics& g, int size, std::string_view text, float x, float y, int boldColor, int anchor) {
    g.PushFont(GetFont(g, size));
    g.DrawStringBold(text, x, y, boldColor, anchor);
    g.PopFont();
}

int StringWidth(Graphics& g, int size, std::string_view text) {
    return GetFont(g, size).StringWidth(text);
}

int StringWidth(Graphics& g, std::string_view text) {
    return StringWidth(g, Font::DEFAULT_SIZE, text);
}

int StringWidth(Graphics& g, int size, double value) {
    return StringWidth(g, size, DecimalText(value));
}

int TagStringWidth(Graphics& g, int size, std::string_view value, std::string_view args) {
    return TagStringWidth(GetFont(g, size), value, args);
}

int TagStringWidth(Graphics& g, std::string_view value, std::string_view args) {
    return TagStringWidth(g.GetFont(), value, args);
}

int TagStringWidth(const Font& font, std::string_view value, std::string_view args) {
    // Without arguments the text is measured straight from the shared buffer, which saves building
    // a string.
    return args.empty() ? font.StringWidth(EraseTags(value)) : font.StringWidth(GetEraseTagStr(value, args));
}

// Shrinks by one and measures again until the text fits. It stops at 1 even if the text is still
// too wide, and a size of 1 or less comes back unchanged.
int GetFontSize(Graphics& g, int size, std::string_view text, float w) {
    while (size > 1 && static_cast<float>(StringWidth(g, size, text)) > w) --size;
    return size;
}

int FontSize(Graphics& g, int size, std::string_view text, float width) {
    return GetFontSize(g, size, EraseTags(text), width);
}

// Fills lines greedily. A piece wider than `w` is not split but gets a line of its own, which then
// exceeds the width.
std::vector<std::string> GetTextBlock(Graphics& g, int fontSize, std::string_view text, float w) {
    const bool byWord = Language::IsEnglish();
    // A word is measured with the blank that follows it, which the layouts count on as their right margin.
    const std::string_view gap = byWord ? " " : "";

    std::vector<std::string> lines(1);
    for (const std::string_view piece :
         byWord ? StringUtil::SplitView(text, " ", true, true) : Utf8::Characters(text)) {
        // The piece is appended on trial, since only the whole line can be measured. If it is too
        // wide, the line is cut back to this length in bytes and the piece opens the next one.
        const std::size_t fitted = lines.back().size();
        lines.back().append(piece).append(gap);
        if (static_cast<float>(StringWidth(g, fontSize, lines.back())) <= w) continue;
        lines.back().resize(fitted);
        lines.emplace_back(piece).append(gap);
    }

    for (std::string& line : lines) line = StringUtil::Trim(line);
    // Only an empty last line is dropped, so an empty first line before an oversized word stays.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string GetEraseTagStr(std::string_view value, std::string_view args) {
    // Arguments are filled in before erasing, so markup inside them goes too. The result is copied
    // because `EraseTags` returns a view of a buffer that its next call overwrites.
    return std::string(args.empty() ? EraseTags(value) : EraseTags(StringUtil::Replace(value, args)));
}

std::string ColorTag(int r, int g, int b, std::string_view text, bool enable) {
    if (!enable) return std::string(text);
    return "<co=" + ToText(r) + ',' + ToText(g) + ',' + ToText(b) + '>' + std::string(text) + "</co>";
}

std::string ColorTag(int color, std::string_view text, bool enable) {
    // The alpha is not used, as the tag holds just red, green and blue: 0x80FF8000 gives
    // 255,128,0.
    const auto [a, r, g, b] = GetColorSplitARGB(color);
    return ColorTag(r, g, b, text, enable);
}

std::string ColorTag(std::string_view s, int color) {
    return ColorTag(color, s);
}

std::string EncircleRed(std::string_view s, bool encircle) {
    return ColorTag(255, 0, 0, s, encircle);
}

std::string Pictograph(std::string_view iconName) {
    return "<pic=" + std::string(iconName) + '>';
}

std::string DecimalText(float value) {
    return SignificantDigits(value, FLOAT_DIGITS);
}

std::string DecimalText(double value) {
    return SignificantDigits(value, DOUBLE_DIGITS);
}

std::string ReplaceFields(std::string_view value, std::string_view arg) {
    // The text is translated with its placeholders still in it, since a filled one would differ
    // with every argument and could not be looked up as one entry.
    return StringUtil::Replace(Language::TranslateText(value), arg);
}

std::string ReplaceText(std::string_view value, std::string_view oldStr, std::string_view newStr) {
    return StringUtil::Replace(value, oldStr, newStr);
}

std::string LT(std::string_view text, std::string_view arg) {
    return Language::TranslateText(ReplaceFields(text, arg));
}

void LT(std::vector<std::vector<std::string>>& list) {
    for (std::vector<std::string>& row : list) {
        for (std::string& text : row) text = Language::TranslateText(text);
    }
}

std::string PadLeft(std::string_view text, int len, char padding) {
    return StringUtil::FormatString(text, len, padding, false);
}

std::string CommaSeparate(double v) {
    const std::int64_t whole = ToLong(v);
    std::string text = ToText(whole);
    const int firstDigit = whole < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come unmoved by an insertion. "-1234567"
    // has 8 characters, so commas go in at 5 and 2, giving "-1,234,567". Stopping at `firstDigit`
    // keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace kabbit::Lib
