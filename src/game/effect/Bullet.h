#pragma once

#include "game/EffectBase.h"

namespace kabbit::game::effect {

/// A shot along a row, fired by a unit at the enemies or by an enemy at the units.
class Bullet final : public EffectBase {
public:
    /// Flies 2 x `sx` pixels a tick. With `throughPow` above 0 it pierces, for that many hits.
    Bullet(Field& field, int motionId, int line, float posX, float posY, float sx, float attack, bool critical,
           UnitBase& u, int throughPow, int stateEffect);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    /// These return whether the shot flies on.
    bool HitOccupant(int column);
    bool HitEnemies(const Fighter& shooter);
    bool Hit(UnitBase& target);
    bool Pierce(UnitBase& target);

    Field& field_;
    int motionId_;
    int line_;
    float sx_;
    float attack_;
    bool critical_;
    UnitBase& damageUnit_;
    bool through_;
    int througFrame_ = 0;
    int througLife_;
    int stateEffect_;
    int fighterLine_;  ///< The row in which a unit's shot looks for enemies.
};

}  // namespace kabbit::game::effect
