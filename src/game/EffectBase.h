#pragma once

#include "Fwd.h"

namespace kabbit::game {

/// Something short-lived on the battle field, added with Field::AddEffect. The kinds are in game/effect/.
class EffectBase {
public:
    /// The scale of the effects that come from the boss.
    static constexpr float BIG_SCALE = 4;

    EffectBase() = default;
    EffectBase(float x, float y) : x_(x), y_(y) {}
    EffectBase(const EffectBase&) = delete;
    EffectBase& operator=(const EffectBase&) = delete;
    virtual ~EffectBase() = default;

    /// One tick; false when the effect is over.
    virtual bool Update() = 0;
    virtual void Draw(Graphics& g) = 0;

    bool back_ = false;  ///< Drawn behind the units.
    float x_ = 0;
    float y_ = 0;
    int frame_ = 0;
};

}  // namespace kabbit::game
