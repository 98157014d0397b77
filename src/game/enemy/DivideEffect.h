#pragma once

#include <span>

#include "game/EffectBase.h"

namespace kabbit::game::enemy {

/// A child thrown out of an enemy. It becomes an enemy itself where it lands.
class DivideEffect final : public EffectBase {
public:
    /// The child is one of the parent's own brood, or one of `ids`.
    explicit DivideEffect(Enemy& parent);
    DivideEffect(Enemy& parent, std::span<const int> ids);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    Enemy& parent_;
    const EnemyModel& model_;
    int endAx_ = 0;
    int endAy_ = 0;
};

}  // namespace kabbit::game::enemy
