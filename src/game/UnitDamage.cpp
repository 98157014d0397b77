// The damage rule.

#include <optional>

#include "data/Ability.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "game/Field.h"
#include "game/Fighter.h"
#include "game/UserData.h"
#include "game/effect/Labels.h"
#include "game/effect/Money.h"
#include "game/enemy/DivideEffect.h"
#include "game/enemy/Enemy.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

using Attribute = FighterModel::Atttibute;

constexpr float CRITICAL_MUL = 1.5f;
constexpr float HIT_SHAKE = 15;
constexpr int HITS_PER_SPLIT = 3;
constexpr float POISON_MAGIC_POWER = 0.005f;

struct Hit {
    float amount;
    int color = 0;  ///< Row of the damage digits.
};

int AttributeOf(const Fighter& attacker, int attributeType) {
    if (attacker.HasAbility(Ability::ENCHANT_FLAME)) return Attribute::TYPE_FIRE;
    return attributeType != UnitBase::OWN_ATTRIBUTE ? attributeType : attacker.Model().attributeType_;
}

// A hit without attribute keeps its amount and digit row 0. Otherwise the target's grade for the
// attribute picks both the factor and the digit row.
Hit Graded(float amount, const std::vector<int>& grades, int attribute) {
    if (attribute == Attribute::TYPE_NONE) return {amount};
    const int grade = grades.at(attribute);
    return {amount * Attribute::MulValue.at(grade), FighterModel::AtttibuteMulMotion(grade)};
}

/// Terrain is worn down by a value of its own, whatever the unit's attack.
float TerrainDamage(const Fighter& attacker, bool critical) {
    // Works from attributeValue_, so the amount already worked out in Damage is dropped and the
    // critical factor has to be applied anew. Without a chip bonus, a value of 10 and a shop value
    // of 2 give 11; an equipment bonus of 20 makes it 13.2, and a critical hit 19.8.
    float amount = attacker.Model().attributeValue_ * (1 + 0.05f * ShopData::GetTypeValue(ShopData::TERRAIN_ATK_UP));
    if (attacker.chip_) amount = amount * attacker.chip_->bonusRatio_ / Chip::NO_BONUS;
    amount += amount * AppData::GetInstance().user_->equipEffect_.terrain_ / 100;
    return critical ? amount * CRITICAL_MUL : amount;
}

/// None when the hit glances off terrain. A monster that is immune still counts as hit.
std::optional<Hit> HitOnEnemy(const Enemy& enemy, const Fighter& attacker, float amount, bool critical,
                              int attributeType) {
    const int attribute = AttributeOf(attacker, attributeType);
    if (const TerrainModel* terrain = enemy.GetTerrainModel()) {
        const Hit hit = Graded(TerrainDamage(attacker, critical), terrain->atttibute_, attribute);
        return hit.amount > 0 ? std::optional(hit) : std::nullopt;
    }
    // Enemies with objInfo_ take the amount ungraded, and Model() is not read for them.
    return enemy.objInfo_ ? Hit{amount} : Graded(amount, enemy.Model().atttibute_, attribute);
}

/// The shove passes through the occupants standing shoulder to shoulder and moves only the last of them.
void Shove(const FighterBase& target) {
    if (!target.chip_ || target.chip_->Living() != &target) return;
    Field& field = target.field_;
    // Walks left to the end of the unbroken row: from column 4, with 3 and 2 occupied and 1 empty,
    // ax ends at 2, and that occupant is pushed.
    int ax = target.Ax();
    while (ax > 0 && field.chips_[target.Ay()][ax - 1].Living()) --ax;
    field.PushBack(ax, target.Ay(), Field::EDGING_BLOW, Lib::DIR_LEFT);
}

// The shop value counts in thousandths: 200 turns 50 into 40, and 1000 or more leaves nothing,
// which Damage treats as no hit.
float AfterLongRangeDefence(float amount) {
    return amount - amount * Xls::ShopDataList()[ShopData::ID_DEFENCE_LONG_RANGE].Value(false) / 1000;
}

// Values are summed as fractions and cut to a whole number last, so 0.6 and 0.6 make a stun of 1,
// while 0.6 alone makes 0, which ActiveStan ignores.
int StunPower(const Fighter& attacker) {
    float power = 0;
    for (int ability : {Ability::STAN, Ability::STAN_PLUS, Ability::STAN_PLUS_2}) {
        if (attacker.HasAbility(ability)) power += attacker.Model().AbilityValue(ability);
    }
    return static_cast<int>(power);
}

void React(Enemy& enemy, const Fighter* attacker) {
    Field& field = enemy.field_;
    const EnemyModel& model = enemy.Model();
    // The count before this hit is tested, so a counter starting at 0 splits on hits 1, 4 and 7.
    if (model.divide_ && enemy.divideFrame_++ % HITS_PER_SPLIT == 0) field.AddEffect<DivideEffect>(enemy);
    if (model.bound_) enemy.x_ = std::min(enemy.x_ + Chip::Width / 2.0f, field.RightLimit());
    if (attacker && !enemy.isBoss_) enemy.ActiveStan(StunPower(*attacker));
    if (enemy.isPoison_) effect::Money::Add(field, enemy, effect::Money::TYPE_MAGIC_POW, POISON_MAGIC_POWER, true);
}

}  // namespace

// The order matters: protections end the hit first, then the amount is graded, then come pushes
// and status effects, and hit points go last. An early return leaves isHit_, damageFade_ and
// damageUnit_ as they were.
void UnitBase::Damage(float v, bool critical, UnitBase* u, bool range, int stateEffect, bool showNum,
                      int attributeType) {
    if (IsInvincible()) return;
    // An invincible target has already returned, so its shield loses no charge.
    if (bubbleShield_ > 0) {
        --bubbleShield_;
        return;
    }

    Hit hit{Lib::GetRatioValueF(v, 90, 110)};
    if (critical) hit.amount *= CRITICAL_MUL;
    if (const Fighter* unit = AsFighter(); unit && unit->HasAbility(Ability::DAMAGE_HALF)) hit.amount *= 0.5f;

    Enemy* enemy = AsEnemy();
    const Fighter* byUnit = u ? u->AsFighter() : nullptr;
    if (enemy && byUnit) {
        const std::optional<Hit> graded = HitOnEnemy(*enemy, *byUnit, hit.amount, critical, attributeType);
        if (!graded) return;
        hit = *graded;
    }

    const FighterBase* occupant = AsFighterBase();
    const Enemy* byEnemy = u ? u->AsEnemy() : nullptr;
    const EnemyModel* monster = byEnemy && byEnemy->HasModel() ? &byEnemy->Model() : nullptr;
    // An effect passed by the caller takes precedence over the monster's own.
    if (monster && stateEffect == State::TYPE_NONE) stateEffect = monster->stateAttack_;
    if (monster && monster->push_ && occupant) {
        Shove(*occupant);
        // A target that is off the grid now loses no hit points to this blow; if a neighbour was
        // moved instead, the blow goes on.
        if (IsOffGrid()) return;
    }
    if (stateEffect != State::TYPE_NONE) ActiveUnitState(stateEffect);
    if (occupant && monster && monster->stan_) ActiveStan(1);
    if (occupant && range) {
        // Status effects and stuns have already taken hold above, even when the defence cancels
        // the amount.
        hit.amount = AfterLongRangeDefence(hit.amount);
        if (hit.amount <= 0) return;
    }

    if (showNum) {
        if (!IsOffGrid()) field_.AddEffect<effect::Damage>(hit.amount, critical, *this, hit.color);
        hitX_ = HIT_SHAKE;
    }
    SetHP(hp_ - hit.amount);
    isHit_ = true;
    damageFade_ = DAMAGE_FADE_MAX;
    shieldFrame_ = 0;
    damageUnit_ = u;
    if (enemy && !enemy->objInfo_) React(*enemy, byUnit);
}

}  // namespace kabbit::game
