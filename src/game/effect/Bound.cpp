/*
 * Moves a ball along one row in two modes. It first hops towards the units, where it explodes on
 * an occupant or when its bounce is spent; a successful reflection sets toEnemy_, and from then on
 * it flies back until it finds enemies near. Both modes find the current cell from x_ and end the
 * effect when there is none.
 */
#include "game/effect/Bound.h"

#include "ext/util/LibRandom.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

constexpr float RETURN_SPEED = 2.5f;
/// A ball that bounces no harder than this explodes where it is.
constexpr float SPENT_BOUNCE = 0.5f;
constexpr std::array<std::array<int, 2>, 5> CROSS{{{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

}  // namespace

Bound::Bound(Field& field, int motionId, int line, float posX, float posY, float h, float attack, bool critical,
             UnitBase& u)
    : EffectBase(posX, posY),
      field_(field),
      motion_(R::Effect::Motion(motionId)),
      line_(line),
      attack_(attack),
      critical_(critical),
      bounce_{.h_ = h, .powX_ = -1, .powY_ = 0.8f},
      damageUnit_(&u) {}

bool Bound::Update() {
    if (++frame_ >= motion_.Length()) frame_ = 0;
    return toEnemy_ ? FlyBack() : BounceOn();
}

Chip* Bound::CurrentChip() const {
    // The cast rounds towards zero, so a ball less than one cell left of the field still counts as
    // in column 0.
    return field_.GetAryChip(static_cast<int>((x_ - field_.chipArea_.X) / Chip::Width), line_);
}

bool Bound::BounceOn() {
    bounce_.Update();
    x_ += bounce_.powX_;
    const Chip* chip = CurrentChip();
    if (!chip) return false;

    // The bounce starts at 0.8 and keeps 95 per cent at each contact: about 0.504 after nine
    // contacts and 0.479 after ten. The tenth therefore ends the ball, even over an empty cell and
    // without a chance to reflect it.
    if (bounce_.powY_ > SPENT_BOUNCE) {
        FighterBase* occupant = chip->Living();
        if (!occupant) return true;
        Fighter* unit = occupant->AsFighter();
        if (unit && unit->CanReflect() && unit->Reflect(attack_, *damageUnit_, UnitState::TYPE_NONE)) {
            toEnemy_ = true;
            // From here on the damage counts as dealt by the unit that sent the ball back.
            damageUnit_ = unit;
            return true;
        }
    }
    ExplodeOnUnits(*chip);
    return false;
}

bool Bound::FlyBack() {
    x_ += RETURN_SPEED;
    const Chip* chip = CurrentChip();
    if (!chip) return false;
    // A returning ball that meets nobody leaves the grid without an explosion.
    if (field_.GetEnemiesNear(line_, x_).empty()) return true;
    ExplodeOnEnemies(*chip);
    return false;
}

void Bound::ExplodeOnUnits(const Chip& centre) {
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_CANNON_2);
    for (const Chip* chip : field_.GetAreaChips(Field::AREA_CROSS, centre.Ax, centre.Ay)) {
        if (FighterBase* target = chip->Living()) target->Damage(attack_, critical_, damageUnit_, true);
        field_.AddMark(R::Effect::ExplosionS(), *chip, chip->DistanceTo(centre));
    }
}

void Bound::ExplodeOnEnemies(const Chip& centre) {
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_CANNON_2);
    for (const auto& [dx, dy] : CROSS) {
        const Chip* chip = field_.GetAryChip(centre.Ax + dx, centre.Ay + dy);
        // Neighbours beyond the edge have no cell, and this check keeps them from indexing the
        // enemy map.
        if (!chip) continue;
        // The boss stands on several of these cells and is hit on each.
        for (Enemy* enemy : field_.Enemies().map_[chip->Ay][chip->Ax]) {
            if (enemy->IsDead() || !enemy->CheckDamage()) continue;
            enemy->Damage(Lib::GetRatioValueF(attack_, 80, 120), false, damageUnit_, true);
        }
        field_.AddMark(R::Effect::ExplosionS(), *chip, chip->DistanceTo(centre));
    }
}

void Bound::Draw(Graphics& g) {
    // The bounce stands still on the way back, so its last height is left out to keep the ball
    // from hovering.
    Lib::DrawMotion(g, motion_, x_, toEnemy_ ? y_ : y_ + bounce_.h_, frame_, Motion::ALL_LAYERS,
                    ANCHOR_CENTER | ANCHOR_BOTTOM);
}

}  // namespace kabbit::game::effect
