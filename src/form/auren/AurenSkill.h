#pragma once

#include <array>
#include <memory>

#include "Fwd.h"
#include "cfg/Config.h"
#include "library/ui/Graphics.h"

namespace kabbit::form {

/// A god's appearance: a short animation over the paused battle, which changes the battle once, as it ends.
class AurenSkill {
public:
    using Position = std::array<float, 2>;

    /// Null for a god of an unknown kind.
    static std::unique_ptr<AurenSkill> Create(const Auren& god);
    explicit AurenSkill(const Auren& god);
    virtual ~AurenSkill() = default;

    /// False on the frame in which the battle has been changed.
    virtual bool UpdateSkill() = 0;
    virtual void DrawSkill(Graphics& g) const = 0;

    /// Darkens the battle.
    static void Dim(Graphics& g, int alpha = DIM_ALPHA);
    /// The point at `frame` of a curve that takes `length` frames and is pulled `bend` below the middle of its way.
    static Position Arc(Position from, Position to, float bend, int frame, int length);

protected:
    static constexpr int W = Config::GAME_WIDTH;
    static constexpr int H = Config::GAME_HEIGHT;
    static constexpr int DIM_ALPHA = 200;
    static constexpr int STANDING = ANCHOR_CENTER | ANCHOR_BOTTOM;
    /// The short appearances swell for this many frames, and fade for as many again.
    static constexpr int SWELL_FRAME = 30;
    static constexpr int SHORT_FRAME = 2 * SWELL_FRAME;
    /// From here on a runner and its dust are off the screen.
    static constexpr int RUNNER_GONE = W + 40;

    static void PlaySe(int id);
    /// How long the god's blessing lasts, in ticks.
    int Duration() const;
    /// Counts a frame of the current step. Past `length` it begins the next step and reports true.
    bool Advance(int length);

    /// The dark turns to `color` and then clears.
    void TintedDim(Graphics& g, int color) const;
    int FadeAlpha() const;
    /// The god dashing to the right, in a cell whose corner is (x, y).
    void DrawRunner(Graphics& g, float x, float y, int frame) const;

    const Auren& god_;
    PlayerData& player_;
    int step_ = 0;
    int frame_ = 0;
};

/// Each makes the skills of one file, and gives null for the other gods.
std::unique_ptr<AurenSkill> CreateGiftSkill(const Auren& god);
std::unique_ptr<AurenSkill> CreateSweepSkill(const Auren& god);
std::unique_ptr<AurenSkill> CreateBlessingSkill(const Auren& god);

}  // namespace kabbit::form
