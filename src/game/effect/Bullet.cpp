/*
 * Moves a shot along its row and resolves what it touches. Update picks the targets by the
 * shooter: a Fighter's shot looks for enemies near it, any other shot looks at the occupant of the
 * current cell. Both paths meet in Hit, which lets the target reflect the shot, passes a piercing
 * shot on to Pierce, or deals the damage once and ends it.
 */
#include "game/effect/Bullet.h"

#include <exception>
#include <string>

#include "data/Ability.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::effect {
namespace {

/// A piercing shot hits once per this many ticks of contact; contact with an enemy counts double.
constexpr int PIERCE_PERIOD = 10;

/// How far an update had come, for the log when it fails.
enum Step { STEP_MOVE = 1, STEP_HIT_OCCUPANT = 3, STEP_HIT_ENEMIES };

}  // namespace

Bullet::Bullet(Field& field, int motionId, int line, float posX, float posY, float sx, float attack, bool critical,
               UnitBase& u, int throughPow, int stateEffect)
    : EffectBase(posX, posY),
      field_(field),
      motionId_(motionId),
      line_(line),
      sx_(2 * sx),
      attack_(attack),
      critical_(critical),
      damageUnit_(u),
      through_(throughPow > 0),
      througLife_(throughPow),
      stateEffect_(stateEffect),
      fighterLine_(line) {
    // An enemy's own status effect fills in when the caller gave none.
    if (const Enemy* enemy = u.AsEnemy(); enemy && enemy->HasModel() && stateEffect == UnitState::TYPE_NONE) {
        stateEffect_ = enemy->Model().stateAttack_;
    }
    // A unit may fire along a row other than its own; enemies are still sought in the row where it
    // stands.
    if (const Fighter* unit = u.AsFighter(); unit && unit->chip_) fighterLine_ = unit->Ay();
}

bool Bullet::Update() {
    Step step = STEP_MOVE;
    try {
        if (++frame_ >= R::Effect::Motion(motionId_).Length()) frame_ = 0;
        x_ += sx_;
        const int travelled = static_cast<int>(x_ - field_.chipArea_.X);
        // The shot lives until it is a full cell left of the field or reaches its right edge. In
        // the strip on the left, the division below rounds to column 0.
        if (travelled <= -Chip::Width || travelled >= Field::SizeW * Chip::Width) return false;

        const Fighter* shooter = damageUnit_.AsFighter();
        step = shooter ? STEP_HIT_ENEMIES : STEP_HIT_OCCUPANT;
        return shooter ? HitEnemies(*shooter) : HitOccupant(travelled / Chip::Width);
    } catch (const std::exception&) {
        // The step tells which stage threw; the exception then goes on to the caller.
        Lib::Log("errLine : " + std::to_string(step));
        throw;
    }
}

bool Bullet::HitOccupant(int column) {
    const Chip* chip = field_.GetAryChip(column, line_);
    if (!chip) return false;
    FighterBase* target = chip->Living();
    // The shot passes over empty cells and over occupants that are being pushed.
    return !target || target->pushInfo_ || Hit(*target);
}

bool Bullet::HitEnemies(const Fighter& shooter) {
    // This matters to piercing shots alone, since a plain shot ends at the first enemy it hits.
    const bool hitsAll = shooter.Model().type_ == FighterModel::TYPE_BULLET || shooter.HasAbility(Ability::AREA_ATTACK);
    for (Enemy* enemy : field_.GetEnemiesNear(fighterLine_, x_)) {
        if (!Hit(*enemy)) return false;
        if (!hitsAll) break;
    }
    return true;
}

bool Bullet::Hit(UnitBase& target) {
    if (Fighter* unit = target.AsFighter(); unit && unit->CanReflect()) {
        if (unit->Reflect(attack_, damageUnit_, stateEffect_)) {
            // The constructor doubles the speed again: a returned shot flies twice as fast.
            field_.AddEffect<Bullet>(field_, motionId_, line_, x_, y_, -sx_, attack_, critical_, *unit, througLife_,
                                     stateEffect_);
            return false;
        }
    }
    if (through_) return Pierce(target);

    AppData::GetInstance().PlaySe(R::Sound::SND_SE_HIT_2);
    target.Damage(attack_, critical_, &damageUnit_, true, stateEffect_);
    return false;
}

bool Bullet::Pierce(UnitBase& target) {
    // The first contact hits at once. After that a unit is hit on every tenth contact and an enemy
    // on every fifth, as its contacts count 2. The counter belongs to the shot, so several enemies
    // touched together share it.
    const bool hits = througFrame_ % PIERCE_PERIOD == 0;
    througFrame_ += target.AsEnemy() ? 2 : 1;
    if (!hits) return true;

    AppData::GetInstance().PlaySe(R::Sound::SND_SE_HIT_2);
    target.Damage(Lib::GetRatioValueF(attack_, 80, 120), false, &damageUnit_, true, stateEffect_);
    if (const Fighter* unit = target.AsFighter(); unit && unit->HasAbility(Ability::THROUGH_DISABLE)) return false;
    // With a shop level of 2 each such hit uses up 3: a shot with 5 left drops to 2, then to -1,
    // and ends at its second hit.
    if (target.AsFighterBase()) througLife_ -= ShopData::Level(ShopData::ID_PENETRATION_DOWN);
    return --througLife_ > 0;
}

void Bullet::Draw(Graphics& g) {
    Lib::DrawMotion(g, R::Effect::Motion(motionId_), x_, y_, frame_, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace kabbit::game::effect
