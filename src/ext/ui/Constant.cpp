/*
 * Passes a constant's label through translation and stores it with its number.
 */
#include "ext/ui/Constant.h"

#include "library/util/Language.h"

namespace kabbit::ext::ui {

ConstantBase::ConstantBase(std::string_view label, int id) : label_(Language::TranslateText(label)), id_(id) {}

}  // namespace kabbit::ext::ui
