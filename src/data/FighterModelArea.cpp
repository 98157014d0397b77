/*
 * These functions work out which field cells an attack or effect of a fighter covers. GetArea is
 * the entry: it picks a shape from the id, type and bought abilities, then hands over to a mask, a
 * list of offsets, a straight line or the field's own GetAreaChips. The helpers gather cells
 * through AddCell, which drops positions where the field has no chip, so shapes may hang over the
 * edge.
 */
#include <algorithm>

#include "data/Ability.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/Field.h"

namespace kabbit::data {
namespace {

// Sizes for Field::GetAreaChips.
constexpr int SQUARE = 2;
constexpr int CIRCLE = 3;

void AddCell(FighterModel::Cells& cells, Field& field, int x, int y) {
    if (Chip* chip = field.GetAryChip(x, y)) cells.push_back(chip);
}

}  // namespace

// clang-format off
const IntRows FighterModel::HammerArea = {
    {0, 1, 1},
    {1, 1, 1},
    {0, 1, 1}};
const IntRows FighterModel::ShotgunArea = {
    {0, 0, 0, 1},
    {0, 0, 1, 0},
    {1, 1, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 0, 1}};
const IntRows FighterModel::IaiArea = {
    {0, 0, 0, 0},
    {0, 0, 1, 1},
    {1, 1, 0, 0},
    {0, 0, 1, 1},
    {0, 0, 0, 0}};
const IntRows FighterModel::FireArea = {
    {0, 0, 1, 1},
    {1, 1, 1, 1},
    {0, 0, 1, 1}};
const IntRows FighterModel::PushArea = {
    {1, 0},
    {1, 1},
    {1, 0}};
// clang-format on
const IntRows FighterModel::QuakeArea;
// Unlike the masks above, these are {dx, dy} pairs for GetDirArea: the four diagonal neighbours
// and the cell itself.
const IntRows FighterModel::CheerArea = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}};

std::vector<FighterModel::Offset> FighterModel::AddRange() const {
    if (id_ == ID_CHAINSAW) return {Lib::DIR_LIST[Lib::DIR_UP]};
    if (id_ == ID_DRILL) return {Lib::DIR_LIST[Lib::DIR_DOWN]};
    return {};
}

// The order of the tests matters: the two upgraded ids win over a bomb, and a bomb wins over the
// type's own shape. An empty optional means that no area applies, which differs from an area
// without cells.
std::optional<FighterModel::Cells> FighterModel::GetArea(Field& field, int x, int y, bool isAttack, bool isBomb) const {
    const bool upgraded = OpenAbility(Ability::ATK_UPGRADE);
    if (id_ == ID_FIRE && upgraded) return GetAryArea(field, FireArea, x, y);
    if (id_ == ID_KOVA && upgraded) return GetAryArea(field, PushArea, x, y);
    if (type_ == TYPE_NONE || isBomb) {
        return field.GetAreaChips(OpenAbility(Ability::EXPLOSION_UP) ? CIRCLE : SQUARE, x, y);
    }

    switch (type_) {
    case TYPE_BLAST:
    case TYPE_MAGIC: return GetMagicArea(field, x, y);
    case TYPE_HAMMER: return GetAryArea(field, HammerArea, x, y);
    case TYPE_SHOTGUN: return GetAryArea(field, ShotgunArea, x, y);
    case TYPE_IAI: return GetAryArea(field, IaiArea, x, y);
    case TYPE_SUPPORT: return upgraded ? field.GetAreaChips(Range() + 1, x, y) : GetDirArea(field, CheerArea, x, y);
    case TYPE_AREA:
    case TYPE_BULLET:
    case TYPE_WIND: return GetAttackLine(field, x, y, Range());
    default: break;
    }
    if (OpenAbility(Ability::AREA_ATTACK)) return GetAttackLine(field, x, y, Range());

    if (type_ == TYPE_HEAL || type_ == TYPE_QUAKE) {
        if (isAttack) return std::nullopt;
        if (type_ == TYPE_QUAKE && OpenAbility(Ability::RANGE)) return field.GetAreaChips(x, y, 2, 3);
        return field.GetAreaChips(Range() + 1, x, y);
    }
    // An attack gets this square only with the upgrade; outside an attack, having a chip type is
    // enough.
    if (chipType_ == CHIP_NONE || (isAttack && !upgraded)) return std::nullopt;
    return field.GetAreaChips(SQUARE, x, y);
}

FighterModel::Cells FighterModel::GetAryArea(Field& field, const IntRows& mask, int x, int y) {
    Cells cells;
    const auto rows = static_cast<int>(mask.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < std::ssize(mask[row]); ++column) {
            // Column 0 lies on x and the middle row on y, so a mask reaches only towards higher x.
            // In HammerArea, row 0 has its ones in columns 1 and 2, giving (x + 1, y - 1) and (x +
            // 2, y - 1).
            if (mask[row][column] != 0) AddCell(cells, field, x + column, y + row - rows / 2);
        }
    }
    return cells;
}

FighterModel::Cells FighterModel::GetDirArea(Field& field, const IntRows& offsets, int x, int y) {
    Cells cells;
    for (const std::vector<int>& offset : offsets) AddCell(cells, field, x + offset.at(0), y + offset.at(1));
    return cells;
}

FighterModel::Cells FighterModel::GetAttackLine(Field& field, int x, int y, int length) const {
    Cells cells;
    // The start cell counts too: length 3 from x = 4 covers columns 4 to 7, or fewer at the
    // field's last column.
    const int last = std::min(x + length, Field::SizeW - 1);
    for (int column = x; column <= last; ++column) AddCell(cells, field, column, y);
    for (const auto& [dx, dy] : AddRange()) {
        // Starting at 1 avoids adding the origin twice. The reach here is Range(), not `length`,
        // so a magic line crosses the field while its side branch stays short.
        for (int i = 1; i <= Range(); ++i) AddCell(cells, field, x + i * dx, y + i * dy);
    }
    return cells;
}

FighterModel::Cells FighterModel::GetMagicArea(Field& field, int x, int y) const {
    return GetAttackLine(field, x, y, Field::SizeW);
}

}  // namespace kabbit::data
