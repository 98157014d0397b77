/*
 * Describes a kind of equipment piece by filling its name template with what it affects, and draws
 * its icon. `type_` decides how `subType_` is read: as a magic's id, a unit state, a resource or
 * not at all. Magic() is the switch for drawing, since its null result selects the piece's own
 * icon.
 */
#include "data/EquipData.h"

#include "data/IconSheet.h"
#include "data/MagicData.h"
#include "ext/util/LibString.h"
#include "game/Point.h"
#include "library/ui/Graphics.h"
#include "library/util/Language.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::data {

std::vector<Column> EquipData::Columns() {
    return {
        {"name_", &name_},       {"type_", &type_},   {"subType_", &subType_},
        {"iconU_", &iconU_},     {"iconV_", &iconV_}, {"floatValue_", &floatValue_},
        {"explain_", &explain_},
    };
}

// The pointer refers to an entry of the shared magic list, so callers must not delete it.
MagicData* EquipData::Magic() const {
    return IsMagic() ? &Xls::MagicDataList()[subType_] : nullptr;
}

std::string EquipData::Name() const {
    // The second, empty field makes sure that an empty subject still replaces its placeholder.
    return Lib::Replace(name_, Subject(), "");
}

std::string EquipData::Subject() const {
    switch (type_) {
    case TYPE_MAGIC: return Magic()->name_;
    // `subType_` must be a valid index of STATE_LIST; at() throws otherwise.
    case TYPE_UNIT: return UnitBaseData::STATE_LIST.at(subType_);
    case TYPE_CHIP: return Point::Names(subType_);
    case TYPE_TERRAIN: return Language::LT("地形攻撃");
    case TYPE_MAGIC_SPEED: return Language::LT("魔法");
    case TYPE_CLRITICAL: return Language::LT("クリティカル");
    case TYPE_ABSORB: return Language::LT("吸収");
    case TYPE_CASKET: return Language::LT("贈り物");
    case TYPE_START_BONUS: return Language::LT("スタートボーナス");
    default: return {};
    }
}

void EquipData::Draw(Graphics& g, float x, float y, int anchor, float scale) const {
    const RectF box = IconBox(R::Com::FurnitureIcon(), x, y, anchor, scale);
    if (const MagicData* magic = Magic()) {
        // Measured at the origin because just its size matters. The magic icon is centred in the
        // furniture cell: a 24 wide icon in a 40 wide box at X 10 starts at 18. `anchor` is
        // already worked into `box`, hence ANCHOR_LEFT from here on.
        const RectF icon = IconBox(R::Com::MagicIcon(), 0, 0, ANCHOR_LEFT, scale);
        magic->Draw(g, box.X + (box.W - icon.W) / 2, box.Y + (box.H - icon.H) / 2, ANCHOR_LEFT, scale);
    } else {
        DrawIconCell(g, R::Com::FurnitureIcon(), iconU_, iconV_, box);
    }
}

}  // namespace kabbit::data
