/*
 * Sorts units into roles by their type, ranks the hired ones within a role and fills the formation
 * from those rankings. Fighters and shooters are measured by damage per tick, the other roles by
 * their hit points. Power gives 0 for those other roles, and callers rely on that to tell units
 * that deal damage from those that only stand or break waves.
 */
#include "playtest/campaign/Roster.h"

#include <algorithm>

#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "game/MenuItem.h"
#include "game/Point.h"
#include "game/UnitBase.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::playtest::Roster {
namespace {

// An attack that hits several cells counts as one and a half times its damage.
constexpr float AREA_WORTH = 1.5f;
/// By how much a newcomer has to beat the unit that it would replace.
constexpr float WORTH_A_CHANGE = 1.15f;

float PowerAt(const FighterModel& unit, int level) {
    const Motion& attack = R::Body::Motion(unit.motionAttack_);
    // The blows of an attack are the frames of its motion that show the hit marker on the top
    // layer.
    int blows = 0;
    for (int frame = 0; frame < attack.Length(); ++frame) {
        const std::optional<Sprite> last = attack.GetSprite(frame, attack.LayerCount() - 1);
        if (last && last->TexId == UnitBase::HIT_MARKER) ++blows;
    }
    const bool spreads = unit.type_ == FighterModel::TYPE_BULLET ? unit.rangePenetration_ : unit.IsAreaAttack();
    const auto states = unit.GetLvValue(level);
    const float damage = states[FighterModel::STATE_ATTACK] * blows * (spreads ? AREA_WORTH : 1);
    // A cycle is the speed value plus the length of the motion, so a higher speed value means
    // fewer attacks. With attack 20, two blows on an area, speed 30 and 30 frames, it is 20 * 2 *
    // 1.5 / 60 = 1 per tick.
    return damage / (states[FighterModel::STATE_SPEED] + attack.Length());
}

float MeritAt(const FighterModel& unit, int level) {
    const Role role = RoleOf(unit);
    if (role == Role::Front || role == Role::Shooter) return PowerAt(unit, level);
    return unit.GetLvValue(level)[FighterModel::STATE_HP];
}

/// The hired units of a role that the rice tub can pay for, best first.
std::vector<FighterModel*> Ranked(Role role) {
    std::vector<FighterModel*> units;
    for (FighterModel& unit : Xls::FighterModelList()) {
        const bool affordable = unit.StateCost() <= Point(Point::FOOD).ValueMax();
        if (unit.open_ && affordable && RoleOf(unit) == role) units.push_back(&unit);
    }
    // Units of equal merit stay in table order. Merit is taken at the base level.
    std::ranges::stable_sort(units, std::greater(), [](FighterModel* unit) { return MeritAt(*unit, unit->baseLv_); });
    return units;
}

}  // namespace

Role RoleOf(const FighterModel& unit) {
    switch (unit.type_) {
    case FighterModel::TYPE_BULLET:
    case FighterModel::TYPE_MAGIC:
    case FighterModel::TYPE_BLAST: return Role::Shooter;
    case FighterModel::TYPE_NORMAL:
    case FighterModel::TYPE_AREA:
    case FighterModel::TYPE_HAMMER:
    case FighterModel::TYPE_SHOTGUN:
    // A close fighter with a chip type falls to Other, which Pick never asks for and IsPromising
    // refuses.
    case FighterModel::TYPE_IAI: return unit.chipType_ == FighterModel::CHIP_NONE ? Role::Front : Role::Other;
    case FighterModel::TYPE_SHIELD:
    case FighterModel::TYPE_REFLECT: return Role::Wall;
    case FighterModel::TYPE_QUAKE: return Role::WaveBreaker;
    default: return Role::Other;
    }
}

float Power(const FighterModel& unit) {
    const Role role = RoleOf(unit);
    return role == Role::Front || role == Role::Shooter ? PowerAt(unit, unit.Lv()) : 0;
}

bool IsPromising(const FighterModel& unit) {
    const Role role = RoleOf(unit);
    if (role == Role::Other) return false;
    const std::vector<FighterModel*> rivals = Ranked(role);
    // Both are compared at level 1, so a rival's training doesn't count. Against a rival of 2.0
    // the unit needs more than 2.3. A hired unit is not measured against itself, and with no
    // rivals at all the answer is yes.
    return std::ranges::all_of(rivals, [&](const FighterModel* rival) {
        return rival == &unit || MeritAt(unit, 1) > WORTH_A_CHANGE * MeritAt(*rival, 1);
    });
}

std::vector<FighterModel*> Pick(const StageData& stage) {
    // The building models take up slots of the same menu: with 9 slots and 3 buildings, 6 units
    // fit.
    const auto room = static_cast<std::size_t>(MenuItem::UnitMax() - Xls::ChipModelList().Length());
    std::vector<FighterModel*> picked;
    const auto take = [&](FighterModel* unit) {
        // Duplicates and units beyond the room are dropped silently, so the order of the calls
        // below is the order of importance.
        if (picked.size() < room && std::ranges::count(picked, unit) == 0) picked.push_back(unit);
    };
    const auto takeBest = [&](Role role) {
        if (const auto units = Ranked(role); !units.empty()) take(units.front());
    };
    // Among units of equal cost the first is taken, which is the better one since they are ranked.
    // If it is also the best of its role, it has been taken already and no second one is added.
    const auto takeCheapest = [&](Role role) { take(std::ranges::min(Ranked(role), {}, &FighterModel::StateCost)); };

    takeBest(Role::Front);
    takeBest(Role::Shooter);
    takeBest(Role::Wall);
    takeCheapest(Role::Front);
    // Takes a slot only at stages with waves, ahead of the cheap shooter.
    if (stage.waveType_ != TerrainModel::WAVE_NONE) takeBest(Role::WaveBreaker);
    takeCheapest(Role::Shooter);
    return picked;
}

}  // namespace kabbit::playtest::Roster
