/*
 * Moves gas clouds and waves to the left, lets them act on the cell beneath them and retires them.
 * Each tick Update runs Step, which either blows the cloud away or drifts it, wears it down by the
 * cell's aura and applies the effect of its kind. Once Step returns false, a cloud with strength
 * left fades out without acting again, while one without any is counted and rewarded by End. hp_
 * is both strength and opacity, and windFrame_ and windHP_ serve the blowing as well as the
 * fading.
 */
#include "game/Gus.h"

#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "game/effect/Money.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"

namespace kabbit::game {
namespace {

constexpr float GAS_SPEED = 0.5f / 1.5f;
constexpr int BASE_STRENGTH = 100;
constexpr int FADE_FRAME = 10;
constexpr int BLOW_FRAME = 30;
constexpr float BLOW_DISTANCE = 130;
constexpr int ARROW_TURN_FRAME = 100;
constexpr int DIRECTIONS = Lib::DIR_LIST.size();
/// Lava burns a unit from full health to nothing in about this many ticks.
constexpr float LAVA_TICKS = 150;

}  // namespace

Gus Gus::CreateGus(Field& field, int subType, float x, float y, bool fast) {
    return {field, TYPE_GAS, subType, x, y, fast};
}

Gus Gus::CreateWave(Field& field, int subType, float x, float y, bool fast) {
    return {field, TYPE_WAVE, subType, x, y, fast};
}

Gus::Gus(Field& field, int mainType, int subType, float x, float y, bool fast)
    : mainType_(mainType), subType_(subType), x_(x), y_(y), field_(&field), speed_(GAS_SPEED) {
    // A random first frame keeps clouds made together from animating in step.
    if (const Motion* motion = GetMotion()) frame_ = Lib::Random(motion->Length());
    hp_ = hpMax_ = static_cast<float>(EnemyModel::GetEnemyLv() + BASE_STRENGTH);
    if (mainType == TYPE_WAVE) {
        speed_ = Lib::GetRatioValueF(TerrainModel::WaveSpeed.at(subType), 75, 150) * 0.25f;
        // Above its maximum, so that it stays opaque until half of it is gone.
        hp_ *= 2;
        if (subType == TerrainModel::WAVE_ARROW) waveArrowDir_ = Lib::Random(DIRECTIONS);
    } else if (subType == TerrainModel::GUS_SMOKE) {
        speed_ *= 0.25f;
    }
    if (fast) speed_ *= 2;
}

Motion* Gus::GetMotion() const {
    return mainType_ == TYPE_WAVE ? TerrainModel::GetWaveMotion(subType_) : TerrainModel::GetGusMotion(subType_);
}

void Gus::Animate() {
    if (const Motion* motion = GetMotion()) frame_ = (frame_ + 1) % motion->Length();
}

// Remembers where the blowing starts, since Blow eases from these values instead of adding to the
// current ones.
void Gus::SetWind() {
    isWind_ = true;
    windPos_ = x_;
    windHP_ = hp_;
}

bool Gus::Update() {
    Animate();
    if (endFlag_) {
        x_ -= speed_;
        // Step is skipped from here on, so a finished cloud affects nobody while its strength
        // eases to zero over FADE_FRAME ticks.
        hp_ = Graph::Easing(windHP_, 0.0f, FADE_FRAME, ++windFrame_, 0);
        return hp_ > 0;
    }
    if (Step()) return true;
    endFlag_ = true;
    windHP_ = hp_;
    // Gas that has taken hold of a unit, or a wave that has pushed one, still has strength and
    // leaves without reaching End.
    if (hp_ > 0) return true;
    End();
    return false;
}

/// False when its work is done or it has dissolved.
bool Gus::Step() {
    shakeX_ = shakeY_ = 0;
    // Blown clouds skip the cell entirely: they neither wear down by auras nor touch occupants.
    if (isWind_) return Blow();

    x_ -= speed_;
    const auto [ax, ay] = field_->GetChipIndex(x_, y_);
    // A negative column ends the drift, whereas a missing cell further down merely lets it pass
    // on.
    if (ax < 0) return false;
    Chip* chip = field_->GetAryChip(ax, ay);
    if (!chip) return true;
    // Wear comes before the effect, so a cloud that dissolves on this tick no longer acts on the
    // occupant.
    if (Dissolve(*chip)) return false;
    return mainType_ == TYPE_WAVE ? StepWave(*chip) : StepGas(*chip);
}

bool Gus::Blow() {
    ++windFrame_;
    x_ = Graph::Easing(windPos_, windPos_ + BLOW_DISTANCE, BLOW_FRAME, windFrame_, 100);
    hp_ = Graph::Easing(windHP_, 0.0f, BLOW_FRAME, windFrame_, 100);
    return windFrame_ < BLOW_FRAME;
}

/// Wind wears gas down and quakes wear waves down. True when nothing is left.
bool Gus::Dissolve(const Chip& chip) {
    const float aura = mainType_ == TYPE_WAVE ? chip.quake_ : chip.wind_;
    if (aura <= 0) return false;
    (mainType_ == TYPE_WAVE ? shakeY_ : shakeX_) = aura;
    const float wear = aura * (1 + 0.05f * ShopData::GetTypeValue(ShopData::TERRAIN_ATK_UP));
    // The equipment bonus is a percentage on top of the shop bonus. An aura of 2 with a shop value
    // of 4 gives 2.4, and an equipment bonus of 50 raises that to 3.6.
    hp_ -= wear + wear * AppData::GetInstance().user_->equipEffect_.terrain_ / 100;
    return hp_ <= 0;
}

bool Gus::StepWave(Chip& chip) {
    const auto pushUnit = [&](int dir) { return field_->PushBack(chip.Ax, chip.Ay, Field::EDGING_GENTLE, dir); };
    switch (subType_) {
    // A push that succeeds uses the wave up; until then it rolls on.
    case TerrainModel::WAVE_NORMAL: return !pushUnit(Lib::DIR_LEFT);
    case TerrainModel::WAVE_SAND:
        // Enemies are tried first, and pushing one ends the wave without trying the unit.
        return !field_->PushEnemy(chip.Ax, chip.Ay, Field::EDGING_GENTLE, Lib::DIR_LEFT) && !pushUnit(Lib::DIR_LEFT);
    case TerrainModel::WAVE_ARROW:
        // Counts only ticks spent over a cell, so the arrow does not turn while outside the grid.
        if (++waveFrame_ >= ARROW_TURN_FRAME) {
            waveFrame_ = 0;
            waveArrowDir_ = (waveArrowDir_ + 1) % DIRECTIONS;
        }
        return !pushUnit(waveArrowDir_);
    case TerrainModel::WAVE_LAVA:
        if (FighterBase* unit = chip.obj_) {
            // Lava is not used up by burning. A unit with a maximum of 300 loses 2 points for each
            // tick the wave is over it.
            unit->Damage(unit->hpMax_ / LAVA_TICKS, false, nullptr, false, UnitState::TYPE_NONE, false);
        }
        return true;
    default: return true;
    }
}

bool Gus::StepGas(Chip& chip) const {
    if (subType_ == TerrainModel::GUS_SMOKE) return true;
    // Any other kind of gas is finished as soon as it is over a cell.
    if (subType_ != TerrainModel::GUS_POISON && subType_ != TerrainModel::GUS_BLIZZARD) return false;

    const int state = subType_ == TerrainModel::GUS_POISON ? UnitState::TYPE_POISON : UnitState::TYPE_FREEZE;
    FighterBase* unit = chip.obj_;
    // Units that cannot be affected, or already are, let the gas through to whoever stands further
    // left.
    if (!unit || unit->CheckActive(state) || unit->IsInvincible()) return true;
    if (const Fighter* fighter = unit->AsFighter(); fighter && fighter->Model().isResist_) return true;
    unit->ActiveUnitState(state);
    // Gas is spent on the first unit it takes hold of.
    return false;
}

void Gus::End() const {
    StageScore& score = field_->Player().stageScore_;
    ++(mainType_ == TYPE_WAVE ? score.wave_ : score.gas_);
    // The amount is a small fraction: a draw of 200 gives 0.02.
    effect::Money::Add(*field_, *this, effect::Money::TYPE_MAGIC_POW, Lib::GetRand(100, 300) / 10000.0f, true);
}

void Gus::Draw(Graphics& g, float x, float y) const {
    const Motion* motion = GetMotion();
    if (!motion) return;
    // Sideways and vertical shaking take turns by frame, so each is visible on every other one.
    if (field_->ScreenFrame() % 2 != 0) {
        x += shakeX_;
    } else {
        y += shakeY_;
    }
    const bool isArrow = mainType_ == TYPE_WAVE && subType_ == TerrainModel::WAVE_ARROW;
    const bool stopped = field_->Player().auren_.stopTime_ > 0;
    if (stopped) g.PushBlendColor(128, 128, 128);
    g.PushAlpha(255 * Lib::GetRatio(hp_, hpMax_) / 100);
    // For an arrow wave the frame number is its direction, so the picture shows which way it will
    // push.
    Lib::DrawMotion(g, *motion, x, y, isArrow ? waveArrowDir_ : frame_);
    g.PopAlpha();
    if (stopped) g.PopBlendColor();
}

}  // namespace kabbit::game
