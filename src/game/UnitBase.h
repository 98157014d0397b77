#pragma once

#include <algorithm>
#include <array>

#include "Fwd.h"
#include "game/UnitState.h"

namespace kabbit::game {

/// Anything on the battle field that has hit points, and the one damage rule that every hit passes through.
///
/// Made with Field::Create. An object stays valid until its day ends, however long ago it died, so plain pointers to it
/// are safe in cells, effects and other units.
class UnitBase {
public:
    using State = UnitState;

    enum Side { TYPE_PLAYER, TYPE_ENEMY, TYPE_TERRAIN };
    static constexpr int DAMAGE_FADE_MAX = 40;
    static constexpr int ARMOR_TIME = 66;
    /// The texture id on an attack motion's last layer that marks the frames on which it lands.
    static constexpr int HIT_MARKER = -100;
    /// For Damage: the attacker's own attribute applies.
    static constexpr int OWN_ATTRIBUTE = -1;

    UnitBase(Field& field, int type) : field_(field), type_(type) {}
    UnitBase(const UnitBase&) = delete;
    UnitBase& operator=(const UnitBase&) = delete;
    virtual ~UnitBase() = default;

    /// The standing point.
    virtual float DrawX() const = 0;
    virtual float DrawY() const = 0;
    /// Counts the timers down; every override calls it once a tick.
    virtual void Update();
    virtual void ChangeState(int state);

    /// This object as the named class, or null when it is something else.
    Enemy* AsEnemy();
    FighterBase* AsFighterBase();
    virtual Fighter* AsFighter() { return nullptr; }
    virtual Build* AsBuild() { return nullptr; }

    float HP() const { return hp_; }
    void SetHP(float hp) { hp_ = std::max(std::min(hp, hpMax_), 0.0f); }
    float HpRatio() const;
    bool IsDead() const { return hp_ <= 0; }
    bool IsBoost() const { return boostTime_ > 0; }
    bool IsInvincible() const { return invincibleTime_ > 0; }
    /// Whether it may be picked as a target.
    bool CheckDamage() const { return isDamageOk_ && armorTime_ <= 0; }
    bool IsStan() const { return stanWait_ > 0; }
    /// True for a unit or building that has been pushed off the grid.
    bool IsOffGrid();

    bool CheckActive(int type) const { return unitState_[type].IsActive(); }
    bool IsStateFreeze() const { return CheckActive(State::TYPE_FREEZE); }
    bool IsStatePoison() const { return CheckActive(State::TYPE_POISON); }
    bool IsStateDark() const { return CheckActive(State::TYPE_DARK); }
    /// Rolls the dice: an attack made in the dark misses half the time.
    bool IsMiss() const;
    void ActiveUnitState(int state);
    void HealUnitState();
    /// The tint of the status effect that ends first, 0 without any.
    int GetStateColor() const;

    void ActiveStan(int value);
    void Heal(int sec);
    void StartBoost(int sec);

    /// Takes a hit of raw strength `v` from `u`, which may be null unless the target is an enemy: enemies are hurt by
    /// units only. A pushing attacker can shove the target off the grid, so its cell may be gone afterwards.
    void Damage(float v, bool critical, UnitBase* u, bool range, int stateEffect = State::TYPE_NONE,
                bool showNum = true, int attributeType = OWN_ATTRIBUTE);

    void DrawHPBar(Graphics& g, float x, float y, int anchor, float w) const;
    static void DrawBar(Graphics& g, float x, float y, float ratio, int color, int anchor, float w, float h);
    void DrawEffectIcon(Graphics& g, float x, float y);

    Field& field_;
    int type_;
    float hitX_ = 0;  ///< Sideways shake after a hit.
    int modelId_ = 0;
    float hp_ = 0;
    float hpMax_ = 0;
    int frame_ = 0;
    int progress_ = 0;
    int state_ = 0;
    int damageFade_ = 0;  ///< Ticks for which an enemy's hit-point bar still shows.
    int shieldFrame_ = 0;
    bool isHit_ = false;
    int boostTime_ = 0;
    int invincibleTime_ = 0;
    bool isDamageOk_ = true;
    int armorTime_ = 0;
    std::array<State, State::TYPE_MAX> unitState_ = {
        {{State::TYPE_NONE}, {State::TYPE_FREEZE}, {State::TYPE_POISON}, {State::TYPE_DARK}}};
    int stanWait_ = 0;                ///< Stunned above 0; keeps falling, which times the pause between two stuns.
    int bubbleShield_ = 0;            ///< Hits still absorbed.
    UnitBase* damageUnit_ = nullptr;  ///< The last attacker.
};

}  // namespace kabbit::game
