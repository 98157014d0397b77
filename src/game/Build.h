#pragma once

#include "game/FighterBase.h"

namespace kabbit::game {

/// A rice field, tree or mine: fills up and hands out its resource.
class Build final : public FighterBase {
public:
    Build(Field& field, int id, Chip& chip, bool jump = false, int jumpWait = 0);

    Build* AsBuild() override { return this; }
    ChipModel& Model() const { return model_; }
    float Ratio() const { return value_ / valueMax_; }

    void Update() override;
    void Draw(Graphics& g, float x, float y, float scale) override;

    float speed_ = 1;  ///< Production per tick.
    float value_ = 0;
    float valueMax_ = 330;
    float addPoint_ = 0;   ///< Handed out per fill.
    float unitBoost_ = 1;  ///< Production multiplier from the units around, cast anew every tick.

private:
    ChipModel& model_;
};

}  // namespace kabbit::game
