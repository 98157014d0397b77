/*
 * Works out the save folder and the user's language from environment variables. `Variable` makes
 * an unset variable look like an empty one, so the callers need just one test to move on to their
 * next choice.
 */
#include "platform/desktop/Environment.h"

#include <cstdlib>
#include <stdexcept>

namespace kabbit::platform {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserDataFolder() {
    // By the XDG rules, a relative path counts as not set.
    if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/kabbit";
    if (const std::string home = Variable("HOME"); !home.empty()) return home + "/.local/share/kabbit";
    throw std::runtime_error("HOME is not set, so there is nowhere to save; use --save-dir");
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "ja_JP.UTF-8" becomes "ja_JP". With neither mark, the search gives `npos` and the whole name
    // is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // The underscore keeps out longer language codes that also begin with "ja".
    if (name == "ja" || name.starts_with("ja_")) return SystemLanguage::Japanese;
    if (name == "zh_TW" || name == "zh_HK" || name == "zh_MO") return SystemLanguage::TraditionalChinese;
    return SystemLanguage::English;
}

SystemLanguage UserLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Variable(name); !locale.empty()) return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

}  // namespace kabbit::platform
