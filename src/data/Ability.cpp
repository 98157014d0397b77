/*
 * Binds an ability's table columns to its members, of which only the name is translated, and draws
 * its icon by the record's own iconU_ and iconV_.
 */
#include "data/Ability.h"

#include "ext/util/LibRender.h"
#include "main/R.h"

namespace kabbit::data {

std::vector<Column> Ability::Columns() {
    return {
        {"type_", &type_},   {"name_", &name_, Column::TRANSLATED},
        {"iconU_", &iconU_}, {"iconV_", &iconV_},
        {"cost_", &cost_},   {"value_", &value_},
    };
}

void Ability::DrawIcon(Graphics& g, float x, float y, int anchor) const {
    Lib::DrawMotionUV(g, R::Com::AbilityIcon(), x, y, iconU_, iconV_, 0, nullptr, 1, anchor);
}

}  // namespace kabbit::data
