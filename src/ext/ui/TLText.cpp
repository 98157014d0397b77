/*
 * Translates on every call and caches nothing.
 */
#include "ext/ui/TLText.h"

#include "library/util/Language.h"

namespace kabbit::ext::ui {

std::string_view TLText::Text() const {
    return Language::TranslateView(jp_);
}

}  // namespace kabbit::ext::ui
