#pragma once

#include <string>
#include <string_view>

#include "Fwd.h"

namespace kabbit::ext::ui {

/// A Japanese source text that turns into the current language whenever it is used as a string, so a table of texts
/// can be built once and still follow the language setting.
class TLText {
public:
    TLText() = default;
    explicit TLText(std::string_view text) : value_(text), jp_(text) {}

    /// The translation. The view lasts until the language changes.
    std::string_view Text() const;
    operator std::string_view() const { return Text(); }
    operator std::string() const { return std::string(Text()); }

    /// The source text, untranslated.
    const std::string& ToString() const { return jp_; }

    const std::string& Value() const { return value_; }
    void SetValue(std::string_view value) { value_ = value; }

private:
    std::string value_;
    std::string jp_;
};

}  // namespace kabbit::ext::ui
