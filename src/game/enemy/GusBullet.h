#pragma once

#include <vector>

#include "game/EffectBase.h"

namespace kabbit::game::enemy {

/// Puffs that scatter over the three by three cells around a point, each becoming a gas cloud.
class GusBullet final : public EffectBase {
public:
    GusBullet(Field& field, int type, float x, float y);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    /// One puff, and where it is going.
    struct Effect {
        int wait_;
        int frame_;
        float x_;
        float y_;
    };

    Field& field_;
    int type_;
    std::vector<Effect> effects_;
};

}  // namespace kabbit::game::enemy
