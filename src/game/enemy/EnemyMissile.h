#pragma once

#include "game/enemy/Enemy.h"

namespace kabbit::game::enemy {

/// Something a monster throws onto a cell, where it acts on a timer until it is broken.
class Enemy::MissileInfo final : public ObjectInfo {
public:
    /// `enemy` has the missile's model already; `sprite` is the parent's muzzle.
    MissileInfo(Enemy& enemy, const Enemy& parent, const Sprite& sprite);

    /// Reports false exactly once, when the missile has arrived.
    bool Update() override;
    void Draw(Graphics& g, float x, float y) override;

    /// Frames between two actions.
    int ActionMax() const;

private:
    static constexpr int STEP_ARRIVE = 0;
    static constexpr int STEP_WAIT = 1;
    static constexpr int STEP_ACT = 2;  ///< A beam fires; an impact rises.
    static constexpr int STEP_SLAM = 3;

    Motion& BodyMotion() const;
    void NextStep(int step);
    bool CountDown();
    bool UpdateBomb();
    void Act();
    void UpdateBeam();
    void UpdatePulse();
    void UpdateImpact();
    void Slam() const;
    void Hit(const Chip& chip) const;

    void DrawFrame(Graphics& g, float x, float y, int frame) const;
    void DrawLooping(Graphics& g, float x, float y) const;
    void DrawTimer(Graphics& g, float x, float y) const;
    void DrawBomb(Graphics& g, float x, float y) const;
    void DrawBeam(Graphics& g, float x, float y) const;
    void DrawBreeding(Graphics& g, float x, float y) const;
    void DrawFiring(Graphics& g, float x, float y) const;
    void DrawImpact(Graphics& g, float x, float y) const;

    int frame_ = 0;
    int frame2_ = -1;  ///< Frame of the shock wave; -1 without one.
    int gravityFrame_ = 0;
    float gravityH_ = 0;
    float gravityPow_ = 0;
    int step_ = STEP_ARRIVE;
    int action_ = 0;
    int loopFrame_ = 0;
    float startX_ = 0;
    float startY_ = 0;
    float scale_ = 1;
};

}  // namespace kabbit::game::enemy
