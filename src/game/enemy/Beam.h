#pragma once

#include <optional>

#include "game/EffectBase.h"

namespace kabbit::game::enemy {

/// An enemy's beam. It reaches out to its target and blows up there; without one it sweeps the cells around the enemy.
class Beam final : public EffectBase {
public:
    /// The colour of a beam that inflicts this status effect.
    static int Color(int stateAttack);
    /// The hit marker of a frame, on whichever layer it lies.
    static std::optional<Sprite> FindMuzzle(const Motion& motion, int frame);

    Beam(Enemy& parent, FighterBase* target);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    void HitTarget() const;
    bool Sweep();

    Enemy& parent_;
    FighterBase* target_;
    float attack_;
    int stateAttack_;
    bool sweeping_ = false;
    int ax_ = 0;  ///< A sweep runs from this column leftwards to `ex_`.
    int ex_ = 0;
    int ey_ = 0;
    float beamEx_ = 0;
    float beamEy_ = 0;
};

}  // namespace kabbit::game::enemy
