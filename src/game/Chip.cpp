/*
 * Runs the timed magic of one cell and spreads the effects of its occupant to the cells around it.
 * Update counts the magic down on its own, while FieldInit and FieldUpdate rebuild the auras from
 * nothing, so an aura ends by itself once its unit leaves, dies out of the cell or freezes. Units
 * write straight into other cells and into the buildings on them.
 */
#include "game/Chip.h"

#include <cmath>

#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "game/Build.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "library/ui/Graphics.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int MAGIC_TINT_ALPHA = 128;

/// What a supporter of one building kind adds to a building's production. Farmers help rice fields only.
float SupportBoost(int chipType, int buildingType) {
    if (chipType == buildingType) return 0.5f;
    return chipType == FighterModel::CHIP_FIELD ? 0 : 0.25f;
}

}  // namespace

MagicData* Chip::LookUpMagic() const {
    return &Xls::MagicDataList()[fieldEffectId_];
}

bool Chip::HasMagic(int type) const {
    const MagicData* magic = fieldMagic();
    return magic && magic->type_ == type;
}

FighterBase* Chip::Living() const {
    return obj_ && !obj_->IsDead() ? obj_ : nullptr;
}

Build* Chip::Building() const {
    return obj_ ? obj_->AsBuild() : nullptr;
}

int Chip::DistanceTo(const Chip& other) const {
    // Cells 2 across and 3 down from each other are 3 apart, as 3.6 is cut to 3.
    return static_cast<int>(std::sqrt(Lib::Length(Ax, Ay, other.Ax, other.Ay)));
}

void Chip::Update() {
    // Magic with 2 ticks left survives two updates, the second at 0, and is cleared by the third.
    if (fieldEffectId_ == -1 || --fieldEffectTime_ >= 0) return;
    fieldEffectId_ = -1;
    fieldEffectTime_ = 0;
    fieldEffectMaxTime_ = 0;
}

void Chip::FieldInit() {
    // This multiplier is kept on the building and not on the cell, so it is reset through the
    // occupant.
    if (Build* building = Building()) building->unitBoost_ = 1;
    attackSlowQuake_ = 0;
    attackSlowWind_ = 0;
    supportCount_ = 0;
    quake_ = 0;
    wind_ = 0;
    fix_ = false;
}

void Chip::FieldUpdate() {
    if (obj_) {
        const Fighter* unit = obj_->AsFighter();
        if (unit && !unit->IsStateFreeze()) CastAuras(*unit);
        obj_->boostTime_ = 0;
        obj_->invincibleTime_ = 0;
        // Comes after the two resets above, which would otherwise wipe the boost it starts.
        // Staying on the cell renews it.
        if (HasMagic(MagicData::TYPE_ENERGY)) obj_->StartBoost(1);
    }
    if (HasMagic(MagicData::TYPE_SUM_ENEMY)) SummonEnemy();
}

void Chip::CastAuras(const Fighter& unit) {
    if (unit.HasAbility(Ability::FIXING)) {
        for (Chip* chip : unit.Neighbourhood()) {
            // Living rules out a dead occupant and Building one of another kind; both have to
            // pass.
            if (chip->Living() && chip->Building()) chip->fix_ = true;
        }
    }
    if (unit.Model().chipType_ != FighterModel::CHIP_NONE) BoostBuildings(unit);

    const int type = unit.Model().type_;
    if (type == FighterModel::TYPE_QUAKE || type == FighterModel::TYPE_WIND) {
        // Quake and wind are counted apart because SlowRatio adds 1 for each kind present: two
        // quake units give 1, while a quake and a wind unit give 2.
        const bool isQuake = type == FighterModel::TYPE_QUAKE;
        const bool slows = unit.HasAbility(Ability::DELAY);
        const bool showMarks = slows && field_->IsMarkFrame();
        for (Chip* chip : unit.AuraArea()) {
            (isQuake ? chip->quake_ : chip->wind_) += 1;
            // Set to 1 and not added up, so a second delaying unit of the same kind changes
            // nothing.
            if (slows) (isQuake ? chip->attackSlowQuake_ : chip->attackSlowWind_) = 1;
            if (showMarks) field_->AddMark(R::Effect::SpeedDown(), *chip);
        }
    } else if (type == FighterModel::TYPE_SUPPORT) {
        const bool showMarks = field_->IsMarkFrame();
        for (Chip* chip : unit.AuraArea()) {
            ++chip->supportCount_;
            if (showMarks) field_->AddMark(R::Effect::SpeedUp(), *chip);
        }
    }
}

void Chip::BoostBuildings(const Fighter& unit) {
    for (Chip* chip : unit.Neighbourhood()) {
        Build* building = chip->Building();
        if (!building) continue;
        const float boost = SupportBoost(unit.Model().chipType_, building->Model().type_);
        // Supporters add up on the 1 set by FieldInit: one of the matching kind and one other that
        // isn't a farmer give 1 + 0.5 + 0.25 = 1.75.
        building->unitBoost_ += boost;
        if (boost > 0 && field_->IsMarkFrame()) field_->AddMark(R::Effect::SpeedUp(), *chip);
    }
}

void Chip::SummonEnemy() {
    // Only the first wait is drawn here, at about 30 to 90 ticks; after each enemy a longer one of
    // about 120 to 180 is set below.
    if (summonEnemy_ <= 0) summonEnemy_ = Lib::GetRand(60, 180) / 2;
    if (--summonEnemy_ > 0) return;
    summonEnemy_ = Lib::GetRand(120, 180);
    field_->Enemies().AddRandomEnemy(Ax, Ay);
}

void Chip::Draw(Graphics& g, int ofsX, int ofsY) const {
    const MagicData* magic = fieldMagic();
    if (!magic) return;
    const int percentLeft = Lib::GetRatio(fieldEffectTime_, fieldEffectMaxTime_);
    // The tint fades with the time left: at 50 percent the alpha is 50 * 128 / 100 = 64.
    g.SetColor(magic->color_, percentLeft * MAGIC_TINT_ALPHA / 100);
    g.FillRect(ofsX + X(), ofsY + Y(), Width, Height);
}

}  // namespace kabbit::game
