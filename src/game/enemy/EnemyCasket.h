#pragma once

#include "game/enemy/Enemy.h"

namespace kabbit::game::enemy {

/// A treasure chest, lowered on a rope and broken open by the player's units.
class Enemy::CasketInfo final : public ObjectInfo {
public:
    // The contents that are points have the number of the drop they give.
    static constexpr int TYPE_FOOD = 0;
    static constexpr int TYPE_WOOD = 1;
    static constexpr int TYPE_STONE = 2;
    static constexpr int TYPE_MONEY = 3;
    static constexpr int TYPE_MAGIC = 4;
    static constexpr int TYPE_VANISH = 5;
    static constexpr int TYPE_MAGIC_POW = 6;
    static constexpr int TYPE_ALL = 7;

    static constexpr int STEP_LOWER = 0;
    static constexpr int STEP_RELEASE = 1;
    static constexpr int STEP_LANDED = 2;
    static constexpr int MAX_FRAME = 80;

    /// Rolls the level and the content.
    explicit CasketInfo(Enemy& enemy);

    bool Update() override;
    void Draw(Graphics& g, float x, float y) override;

    Motion& Casket() const;
    bool IsPoint() const { return type_ != TYPE_MAGIC && type_ != TYPE_VANISH; }

    int lv_;
    int type_;
    int value_;  ///< An amount, or the id of a magic.
    int step_ = STEP_LOWER;

private:
    int frame_ = 0;
};

}  // namespace kabbit::game::enemy
