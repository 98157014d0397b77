/*
 * Supplies the table columns, texts, sorting and icon of a magic. Everything here derives from the
 * loaded record, without changing it.
 */
#include "data/MagicData.h"

#include "data/IconSheet.h"
#include "ext/util/LibString.h"
#include "main/R.h"

namespace kabbit::data {
namespace {

constexpr int SORT_BASE = 20000;
/// The least `moveMul_` of each speed word but the last.
constexpr std::array SPEED_STEPS = {75, 50, 35, 25};

}  // namespace

const std::array<TLText, 5> MagicData::SpeedText = {TLText("とても遅い"), TLText("遅い"), TLText("やや遅い"),
                                                    TLText("普通"), TLText("早い")};

std::vector<Column> MagicData::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"type_", &type_},
        {"iconU_", &iconU_},
        {"iconV_", &iconV_},
        {"seId_", &seId_},
        {"motionId_", &motionId_},
        {"color_", &color_},
        {"effectLength_", &effectLength_},
        {"effectSec_", &effectSec_},
        {"moveMul_", &moveMul_},
        {"explain_", &explain_, Column::TRANSLATED},
    };
}

std::string MagicData::Explain() const {
    return Lib::ReplaceText(explain_, "<0>", std::to_string(effectSec_));
}

// A higher `moveMul_` means a slower charge. A value of 40 is below 75 and 50 but not 35, so the
// index stops at 2; anything under 25 passes all four steps and takes the fifth word.
std::string MagicData::SpeedExplain() const {
    std::size_t word = 0;
    while (word < SPEED_STEPS.size() && moveMul_ < SPEED_STEPS[word]) ++word;
    return SpeedText[word];
}

float MagicData::SortValue() const {
    // The base shifts all magics by the same amount, so they keep their id order: id 3 sorts as
    // 20003.
    return static_cast<float>(id_ + SORT_BASE);
}

// IsEnemy and IsPlayer split the ten types between them without overlap; a new type belongs in one
// of the lists.
bool MagicData::IsEnemy() const {
    return type_ == TYPE_POISON || type_ == TYPE_GRAVITY || type_ == TYPE_FREEZE || type_ == TYPE_WIND ||
           type_ == TYPE_GOLD;
}

bool MagicData::IsPlayer() const {
    return type_ == TYPE_HEAL || type_ == TYPE_ENERGY || type_ == TYPE_SUM_KABBIT || type_ == TYPE_SUM_ENEMY ||
           type_ == TYPE_SUM_BUILD;
}

void MagicData::Draw(Graphics& g, float x, float y, int anchor, float scale) const {
    const Motion& sheet = R::Com::MagicIcon();
    DrawIconCell(g, sheet, iconU_, iconV_, IconBox(sheet, x, y, anchor, scale));
}

}  // namespace kabbit::data
