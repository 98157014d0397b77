#pragma once

#include <string>
#include <string_view>

#include "platform/Host.h"

namespace kabbit::platform {

/// The game's folder in the user's XDG data folder. Throws `std::runtime_error` when the user has no home.
std::string UserDataFolder();

/// For a locale name such as "ja_JP.UTF-8". A language the game lacks gives English.
SystemLanguage LanguageOfLocale(std::string_view locale);
/// From LC_ALL, LC_MESSAGES or LANG, whichever is set first.
SystemLanguage UserLanguage();

}  // namespace kabbit::platform
