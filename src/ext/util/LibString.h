#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Fwd.h"
#include "library/ui/Font.h"

/// Drawing, measuring and building texts. Drawing translates its text and measuring does not, so translate a text
/// before measuring or wrapping it. An anchor of 0 is the top left, and the size is 12 unless given.
namespace kabbit::Lib {

/// The current font at another pixel size.
Font GetFont(Graphics& g, int size);
int GetFontHeight(Graphics& g, int size);

void DrawString(Graphics& g, int size, std::string_view text, float x, float y, int anchor = 0);
void DrawString(Graphics& g, std::string_view text, float x, float y, int anchor = 0);
void DrawString2(Graphics& g, int size, std::string_view text, float x, float y, int anchor = 0);
/// The shadow lies at (x, y) and the text half a pixel up and left of it.
void DrawShadowString(Graphics& g, int size, std::string_view text, float x, float y, int anchor, int shadow);
void DrawShadowString(Graphics& g, std::string_view text, float x, float y, int anchor, int shadow);
/// In the current colour, outlined in `boldColor`.
void DrawStringBold(Graphics& g, int size, std::string_view text, float x, float y, int boldColor, int anchor = 0);

int StringWidth(Graphics& g, int size, std::string_view text);
int StringWidth(Graphics& g, std::string_view text);
int StringWidth(Graphics& g, int size, double value);

/// The width of `GetEraseTagStr(value, args)`; without a size, in the current font.
int TagStringWidth(Graphics& g, int size, std::string_view value, std::string_view args = {});
int TagStringWidth(Graphics& g, std::string_view value, std::string_view args = {});
int TagStringWidth(const Font& font, std::string_view value, std::string_view args = {});

/// The largest size from `size` down to 1 at which the text is no wider than `w`.
int GetFontSize(Graphics& g, int size, std::string_view text, float w);
/// The same, not counting markup.
int FontSize(Graphics& g, int size, std::string_view text, float width);

/// Breaks a text into lines no wider than `w`: between words in English, else between characters. The first line is
/// empty when not even the first word fits.
std::vector<std::string> GetTextBlock(Graphics& g, int fontSize, std::string_view text, float w);

/// Fills the placeholders from `args`, if any, then removes every <...> and every lone '>'.
std::string GetEraseTagStr(std::string_view value, std::string_view args = {});
std::string ColorTag(int r, int g, int b, std::string_view text, bool enable = true);
std::string ColorTag(int color, std::string_view text, bool enable = true);
std::string ColorTag(std::string_view s, int color);
std::string EncircleRed(std::string_view s, bool encircle = true);
std::string Pictograph(std::string_view iconName);

/// Plain decimal text, never with an exponent. A float keeps 7 significant digits and a double 15, so 0.1f * 3 is
/// "0.3".
std::string DecimalText(float value);
std::string DecimalText(double value);
template <std::integral T>
std::string DecimalText(T value) {
    return std::to_string(value);
}

/// Joins texts and numbers with TABs, the form in which placeholder fields travel.
template <class... Fields>
std::string JoinFields(const Fields&... fields) {
    std::string joined;
    const auto append = [&joined]<class Field>(const Field& field) {
        if constexpr (std::is_arithmetic_v<Field>) {
            joined += DecimalText(field);
        } else {
            joined += std::string_view(field);
        }
        joined += '\t';
    };
    (append(fields), ...);
    if (!joined.empty()) joined.pop_back();
    return joined;
}

/// Translates `value`, then fills <0>, <1>... from the TAB-separated fields of `arg`, which are not translated.
std::string ReplaceFields(std::string_view value, std::string_view arg);

/// Translates `value`, then fills its placeholders from texts and numbers: `Replace("<0>を<1>個設置", name, 3)`.
template <class... Fields>
std::string Replace(std::string_view value, const Fields&... fields) {
    return ReplaceFields(value, JoinFields(fields...));
}

/// Translates `value`, then replaces every `oldStr` in it.
std::string ReplaceText(std::string_view value, std::string_view oldStr, std::string_view newStr);

/// Translates the result of `ReplaceFields` once more.
std::string LT(std::string_view text, std::string_view arg = {});
/// Translates every text in place.
void LT(std::vector<std::vector<std::string>>& list);

/// Pads on the left to `len` characters; never cuts.
std::string PadLeft(std::string_view text, int len, char padding);
template <class Number>
std::string FormatString(Number value, int len, char padding = ' ') {
    return PadLeft(DecimalText(value), len, padding);
}

/// The whole part in groups of three digits: "-1,234,567".
std::string CommaSeparate(double v);

}  // namespace kabbit::Lib
