#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "game/FighterBase.h"

namespace kabbit::game {

/// A Kabbit on the field.
///
/// Levels, abilities and equipment only change between days, so the stats are read from the model once and the areas
/// once per cell; a tick neither allocates nor searches a table.
class Fighter final : public FighterBase {
public:
    enum Action { STATE_WAIT, STATE_ATTACK_WAIT, STATE_ATTACK, STATE_GUARD, STATE_REFLECT };

    Fighter(Field& field, int id, Chip& chip, bool jump = false, int jumpWait = 0);

    Fighter* AsFighter() override { return this; }
    FighterModel& Model() const { return model_; }
    bool HasAbility(int type) const { return abilities_[type]; }
    /// The attack value with the link bonus and the gods' boost.
    float Attack() const;
    int MotionId() const;
    library::ui::Motion& Motion() const;
    /// The 3 x 3 square around the unit, its own cell included.
    std::span<Chip* const> Neighbourhood() const { return neighbourhood_; }
    /// The cells that its healing, wind, quake or cheering reaches.
    std::span<Chip* const> AuraArea() const { return auraArea_; }
    /// Whether it sends shots and balls back at the moment.
    bool CanReflect() const;
    /// Takes the hit of a shot or ball and swings at it. False when the swing misses.
    bool Reflect(float attack, UnitBase& attacker, int stateEffect);

    void Update() override;
    void Draw(Graphics& g, float x, float y, float scale) override;
    void MoveTo(Chip* chip) override;

    float wait_ = 0;  ///< Charge left before the next attack.
    float attackWait_;
    int range_;
    Build* build_ = nullptr;  ///< The rice field it carries, if it has that ability.
    int seCount_ = 0;

private:
    /// A cell with enemies to hit.
    struct EnemyPos {
        int Ax, Ay;
        Enemy* front_;  ///< The one enemy a line scan found, or null for all that can be targeted there.
    };

    /// Advances the animation; true on an attack's hit frame.
    bool Frame();
    void Charge();
    /// True when the charge is complete, which starts the next one.
    bool TakeCharge();
    void Repair();
    void UpdateWait(bool wasHit);
    void UpdateAttack();
    void UpdateGuard();
    void MakeMagicPower();
    void HealArea();

    /// Fills `targets_`; false when there is nothing to attack.
    bool FindTargets();
    void Strike();
    void Shoot();
    void Blast();
    void Melee();
    /// Damages an enemy unless this strike has done so already.
    bool HitOnce(Enemy& enemy, bool range);
    void PlayAttackSe();

    void DrawBody(Graphics& g, float x, float y, float scale) const;
    void DrawMagicStrip(Graphics& g, float x, float y) const;

    FighterModel& model_;
    float baseAttack_;
    std::bitset<32> abilities_;
    std::vector<Chip*> neighbourhood_;
    std::vector<Chip*> auraArea_;
    std::vector<Chip*> attackArea_;
    std::vector<Chip*> sideArea_;  ///< The cells of its extra attack directions.
    std::vector<EnemyPos> targets_;
    std::vector<Enemy*> struck_;
};

}  // namespace kabbit::game
