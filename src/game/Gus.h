#pragma once

#include "Fwd.h"

namespace kabbit::game {

/// A gas cloud or a wave, drifting left along one row and acting on the occupants it crosses.
class Gus {
public:
    static constexpr int TYPE_GAS = 0;
    static constexpr int TYPE_WAVE = 1;

    /// `subType` is a gas or wave kind of `TerrainModel`; `y` is the bottom line of the row.
    static Gus CreateGus(Field& field, int subType, float x, float y, bool fast);
    static Gus CreateWave(Field& field, int subType, float x, float y, bool fast);

    /// False when it is to be removed.
    bool Update();
    /// Starts blowing it away.
    void SetWind();
    void Draw(Graphics& g, float x, float y) const;

    int mainType_;
    int subType_;
    float x_;
    float y_;

private:
    Gus(Field& field, int mainType, int subType, float x, float y, bool fast);

    /// Null for a kind that has no picture.
    Motion* GetMotion() const;
    void Animate();
    bool Step();
    bool Blow();
    bool Dissolve(const Chip& chip);
    bool StepWave(Chip& chip);
    bool StepGas(Chip& chip) const;
    void End() const;

    Field* field_;
    float speed_ = 0;
    int frame_ = 0;
    float hp_ = 0;  ///< Strength: auras wear it down.
    float hpMax_ = 0;
    bool isWind_ = false;
    int windFrame_ = 0;  ///< Frames of blowing, then of fading.
    float windPos_ = 0;
    float windHP_ = 0;
    float shakeX_ = 0;
    float shakeY_ = 0;
    int waveArrowDir_ = 0;
    int waveFrame_ = 0;
    bool endFlag_ = false;  ///< Its work is done; it drifts on while fading.
};

}  // namespace kabbit::game
