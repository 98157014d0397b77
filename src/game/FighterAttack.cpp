// How a unit finds its targets and strikes them.

#include <algorithm>

#include "data/Ability.h"
#include "data/FighterModel.h"
#include "ext/util/Lib.h"
#include "game/EnemyControl.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/effect/Bullet.h"
#include "game/effect/Labels.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Enemy.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game {
namespace {

/// The leftmost enemy of a cell that may be targeted, or null.
Enemy* FrontOf(const EnemyControl::EnemyList& enemies) {
    Enemy* front = nullptr;
    for (Enemy* enemy : enemies) {
        // The strict comparison keeps the earlier enemy in the list when two stand at the same x.
        if (enemy->CheckDamage() && (!front || enemy->x_ < front->x_)) front = enemy;
    }
    return front;
}

}  // namespace

// Rebuilds the list from three sources: the cells of attackArea_, the line ahead and the side
// cells. The same enemy can be reached through more than one of them, which HitOnce evens out in a
// melee strike.
bool Fighter::FindTargets() {
    const EnemyControl::CellMap& map = field_.Enemies().map_;
    targets_.clear();
    for (const Chip* chip : attackArea_) {
        if (FrontOf(map[chip->Ay][chip->Ax])) targets_.push_back({chip->Ax, chip->Ay, nullptr});
    }

    const auto addFront = [&](int ax, int ay) {
        Enemy* front = FrontOf(map[ay][ax]);
        if (front) targets_.push_back({ax, ay, front});
        return front != nullptr;
    };
    // The scan starts on the unit's own cell and is cut off at the grid's last column, so that the
    // map is not indexed past it. With range_ 3 in column 2 it covers columns 2 to 5 and stops at
    // the first one with a target.
    const int lastColumn = std::min(Ax() + range_, Field::SizeW - 1);
    for (int ax = Ax(); ax <= lastColumn; ++ax) {
        if (addFront(ax, Ay())) break;
    }
    for (const Chip* chip : sideArea_) addFront(chip->Ax, chip->Ay);
    return !targets_.empty();
}

// A miss ends the whole strike, sound included. Bullets leave before struck_ is cleared, because
// Shoot plays its own sound and hands the attack value to the bullet instead of calling HitOnce.
void Fighter::Strike() {
    if (IsMiss()) {
        field_.AddEffect<effect::Miss>(*this);
        return;
    }
    if (model_.type_ == FighterModel::TYPE_BULLET) {
        Shoot();
        return;
    }
    struck_.clear();
    if (model_.type_ == FighterModel::TYPE_BLAST) {
        Blast();
    } else {
        Melee();
    }
    PlayAttackSe();
}

void Fighter::Shoot() {
    AppData::GetInstance().PlaySe(model_.rangeSe_);
    const int motionId = HasAbility(Ability::ENCHANT_FLAME) ? R::Effect::MOTION_BALL_FIRE : model_.rangeMotion_;
    // The last layer of the current frame marks where the shot leaves. Without a sprite there the
    // offset is zero and it starts from the unit's own drawing position.
    const Sprite muzzle = Motion().GetSprite(frame_, Motion().LayerCount() - 1).value_or(Sprite{});
    field_.AddEffect<effect::Bullet>(field_, motionId, Ay(), DrawX() + muzzle.X, DrawY() - 2 + muzzle.Y, 1, Attack(),
                                     model_.IsCritical(), *this, model_.Penetration(), State::TYPE_NONE);
}

void Fighter::Blast() {
    // Needs a target from FindTargets to choose from; only its cell matters here, not its front_.
    const EnemyPos centre = Lib::Random(targets_);
    for (const Chip* chip : field_.GetAreaChips(Field::AREA_SQUARE, centre.Ax, centre.Ay)) {
        // A blast catches even those that could not be aimed at.
        for (Enemy* enemy : field_.Enemies().map_[chip->Ay][chip->Ax]) HitOnce(*enemy, true);
        // Explosions start later the further their cell is from the centre, whose own delay is 0.
        const auto delay = static_cast<int>(Lib::Length(chip->Ax, chip->Ay, centre.Ax, centre.Ay));
        field_.AddMark(R::Effect::Explosion(), *chip, delay);
    }
}

void Fighter::Melee() {
    bool knockedBack = false;
    const auto hit = [&](Enemy& enemy) {
        if (!HitOnce(enemy, false)) return;
        // The spark shares the index of the sound that PlayAttackSe plays after this strike,
        // wrapped to its own list: with seCount_ 2 and two sparks it is spark 0.
        if (const auto& sparks = model_.hitEffect_; !sparks.empty()) {
            effect::MotionEffect::HitEffect(field_, sparks[seCount_ % sparks.size()], enemy.x_, enemy.y_);
        }
        if (model_.type_ == FighterModel::TYPE_PUSH_BACK && !enemy.objInfo_) {
            // Clamped so that a knocked back enemy never ends up beyond the right limit.
            enemy.x_ = std::min(enemy.x_ + Chip::Width, field_.RightLimit());
            knockedBack = true;
        }
    };

    for (const EnemyPos& target : targets_) {
        if (target.front_) {
            hit(*target.front_);
            continue;
        }
        for (Enemy* enemy : field_.Enemies().map_[target.Ay][target.Ax]) {
            // The cell was listed because one enemy in it could be hit, so each one is asked
            // again.
            if (enemy->CheckDamage()) hit(*enemy);
        }
    }
    // From the last column this step leads off the grid for good.
    if (knockedBack) field_.PushBack(Ax(), Ay(), Field::EDGING_GENTLE, Lib::DIR_RIGHT);
}

bool Fighter::HitOnce(Enemy& enemy, bool range) {
    // Compares addresses, so an enemy both in an attack cell and first in the line takes damage
    // once per strike.
    if (std::find(struck_.begin(), struck_.end(), &enemy) != struck_.end()) return false;
    struck_.push_back(&enemy);
    enemy.Damage(Attack(), model_.IsCritical(), this, range);
    return true;
}

void Fighter::PlayAttackSe() {
    const std::vector<int>& sounds = model_.attackSe_;
    if (sounds.empty()) return;
    // Plays first and advances afterwards, so three sounds run 0, 1, 2, 0; the modulo keeps the
    // index valid for the next strike.
    AppData::GetInstance().PlaySe(sounds[seCount_]);
    seCount_ = (seCount_ + 1) % static_cast<int>(sounds.size());
}

bool Fighter::CanReflect() const {
    return model_.type_ == FighterModel::TYPE_REFLECT && !IsStateFreeze();
}

bool Fighter::Reflect(float attack, UnitBase& attacker, int stateEffect) {
    // The damage is taken before the swing is decided, so a miss does not spare the unit. An
    // attack of 50 lands as 40 to 60.
    Damage(Lib::GetRatioValueF(attack, 80, 120), false, &attacker, true, stateEffect);
    ChangeState(STATE_REFLECT);
    if (IsMiss()) {
        if (!IsOffGrid()) field_.AddEffect<effect::Miss>(*this);
        return false;
    }
    // Uses the first sound without touching seCount_, which leaves the cycle of normal strikes
    // undisturbed.
    if (!model_.attackSe_.empty()) AppData::GetInstance().PlaySe(model_.attackSe_.front());
    return true;
}

}  // namespace kabbit::game
