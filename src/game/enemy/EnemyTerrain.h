#pragma once

#include "game/enemy/Enemy.h"

namespace kabbit::game::enemy {

/// An obstacle that blocks its cell and may give off gas, waves or monsters.
class Enemy::TerrainInfo final : public ObjectInfo {
public:
    TerrainInfo(Enemy& enemy, int modelId);

    bool Update() override;
    void Draw(Graphics& g, float x, float y) override;

    TerrainModel& Model() const;
    /// A period of about `frames`: varied at random, shorter at a higher difficulty, at least a second.
    static int GetMoveValue(int frames);

    const int modelId_;

private:
    void UpdateSummon();

    int frame_;  ///< Which of the motion's still pictures it shows.
    int action_ = 0;
    int actionMax_ = 0;
    int gusWait_ = 0;
    int waveWait_ = 0;
};

}  // namespace kabbit::game::enemy
