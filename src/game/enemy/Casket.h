#pragma once

#include "game/EffectBase.h"
#include "game/enemy/Enemy.h"

namespace kabbit::game::enemy {

/// A broken chest opening and handing out what it holds.
class Casket final : public EffectBase {
public:
    explicit Casket(const Enemy::CasketInfo& chest);

    bool Update() override;
    void Draw(Graphics& g) override;

private:
    enum class Step { Open, Fade, Magic, Vanish };

    void NextStep(Step step);
    void Opened();

    const Enemy::CasketInfo& chest_;
    Step step_ = Step::Open;
};

}  // namespace kabbit::game::enemy
