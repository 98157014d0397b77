#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Fwd.h"

/// Translation of the game's Japanese source texts into the display language. Safe to call from any thread.
namespace kabbit::Language {

inline constexpr int JAPANESE = 0;
inline constexpr int ENGLISH = 1;
inline constexpr int ZH_TW = 2;

/// Display names by language number.
inline constexpr std::array<std::string_view, 3> List = {"日本語", "English", "繁体字"};

/// One list of texts per language; element k of every list is the same text.
using TextTable = std::vector<std::vector<std::string>>;

/// A snapshot of the table; null until one is set.
std::shared_ptr<const TextTable> Table();
void SetTable(TextTable table);

/// Publishes the language setting of the system record: called whenever that container is replaced or its language
/// slot is written. Until then the language is Japanese.
void SetCurrent(int language);
int Current();

bool IsJapanese();
bool IsEnglish();
bool IsZhTW();

/// The device's own language.
bool IsSystemJP();
bool IsSystemEN();

/// The text in the current language, or the text itself when it has no translation.
std::string TranslateText(std::string_view text);

inline std::string LT(std::string_view text) {
    return TranslateText(text);
}

/// TranslateText without the copy, for drawing. The result is either `text` or a view that stays valid until this
/// thread translates again.
std::string_view TranslateView(std::string_view text);

}  // namespace kabbit::Language
