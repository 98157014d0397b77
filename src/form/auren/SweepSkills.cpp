// The gods who sweep across the whole field: the slash, the wave and the stampede.

#include <algorithm>
#include <vector>

#include "data/Auren.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "form/auren/AurenSkill.h"
#include "game/EnemyControl.h"
#include "game/FighterBase.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

/// Looms out of the dark and kills every ordinary enemy with one stroke.
class EraseSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    // Once this has returned false it must not be called again, because step_ then equals the size
    // of STEP_FRAMES and the next lookup would read past its end.
    bool UpdateSkill() override {
        Advance(STEP_FRAMES[step_]);
        if (step_ == LOOM && frame_ == 30) PlaySe(R::Sound::SND_SE_SLASH_3);
        if (step_ < std::ssize(STEP_FRAMES)) return true;
        // The kill waits until the fade step is over and shares the call that ends the skill.
        player_.enemyControl_->Erase();
        return false;
    }

    // Step lengths are looked up here by constant, never by step_, and the last branch takes any
    // step after FLASH, so drawing after the final update stays within STEP_FRAMES.
    void DrawSkill(Graphics& g) const override {
        if (step_ == LOOM) {
            Dim(g, Graph::Easing(DIM_ALPHA, 255, 20, frame_, 0));
            DrawGod(g, Graph::Easing(0, 255, 20, frame_, 0), 0);
        } else if (step_ == FLASH) {
            Dim(g, 255);
            DrawGod(g, 255, 0);
            // The white bar starts as high as the screen and closes on the middle line: at height
            // H its top is 0, at height 0 its top is H / 2.
            const float height = Graph::Easing(H, 0, STEP_FRAMES[FLASH], frame_, 0);
            g.SetColor(255, 255, 255);
            g.FillRect(0, (H - height) / 2, W, height);
        } else {
            Dim(g, Graph::Easing(255, 0, STEP_FRAMES[FADE], frame_, 0));
            // The lift flips every three frames, so the fading god trembles: frames 0 to 2 give 0,
            // frames 3 to 5 give 5 pixels upwards, frames 6 to 8 give 0 again.
            DrawGod(g, Graph::Easing(255, 0, 30, frame_, 0), frame_ / 3 % 2 * 5);
        }
    }

private:
    // The values index STEP_FRAMES, so a new or moved step needs its length at the same place
    // there.
    enum Step { LOOM, FLASH, FADE };
    static constexpr std::array STEP_FRAMES = {40, 5, 60};

    void DrawGod(Graphics& g, int alpha, int lift) const {
        g.PushAlpha(alpha);
        god_.Draw(g, W / 2.0f, H / 2.0f - lift, CENTRED, 5, false);
        g.PopAlpha();
    }
};

/// Eight figures in staggered rows that cross the screen from the left.
class SwarmSkill : public AurenSkill {
protected:
    // Each figure carries its own frame count, apart from the skill's frame_. The scale matters
    // only to the wave, as the stampede's drawing ignores it.
    struct Bubble {
        float x_, y_;
        float scale_;
        int frame_;
    };

    SwarmSkill(const Auren& god, int rowPitch) : AurenSkill(god) {
        constexpr int COLUMNS = 5;
        // Every other cell of three rows, like the dark squares of a chessboard.
        for (const int index : Lib::GetRandTable(8)) {
            // The minus W puts the grid one screen width to the left of its place. Index 3 gives
            // 6, and so column 1 of row 1; index 2 gives 4, and so column 4 of row 0. The
            // multiplication has to come before the remainder and the division, or the rows would
            // not be staggered.
            const int x = 2 * index % COLUMNS * (W / COLUMNS) - W;
            const int y = 2 * index / COLUMNS * rowPitch + H / 6;
            // The random start frame keeps the figures from moving in step with each other.
            bubbles_.push_back(
                {static_cast<float>(x), static_cast<float>(y), Lib::GetRand(1, 3) * 0.5f, Lib::Random(360)});
        }
    }

    // One frame of the crossing, shared by both swarms. The sound plays on the call that finds
    // frame_ at 0, and the count has already gone up when the caller tests it.
    void Drift(int sound) {
        constexpr float SPEED = 7.5f;
        if (frame_++ == 0) PlaySe(sound);
        for (Bubble& bubble : bubbles_) {
            bubble.x_ += SPEED;
            ++bubble.frame_;
        }
    }

    std::vector<Bubble> bubbles_;
};

/// Washes the enemies back to the edge and leaves every unit and building in a bubble.
class WaveSkill final : public SwarmSkill {
public:
    // With this pitch the rows lie at H / 6, H / 2 and 5 * H / 6, spread evenly over the height.
    explicit WaveSkill(const Auren& god) : SwarmSkill(god, H / 3) {}

    bool UpdateSkill() override {
        Drift(R::Sound::SND_SE_RECOVERY3);
        if (frame_ <= SHORT_FRAME) return true;
        EnemyControl& control = *player_.enemyControl_;
        for (const auto& row : control.map_) {
            for (const auto& cell : row) {
                for (Enemy* enemy : cell) {
                    if (enemy->CheckMagicWind()) enemy->SetWind(true);
                }
            }
        }
        for (Gus& gus : control.gusList_) gus.SetWind();
        for (const Chip* chip : player_.field_->chipAll_) {
            // The value is assigned, not added, so a second wave renews a bubble instead of
            // stacking on it. Chips without a living unit or building are passed over.
            if (FighterBase* unit = chip->Living()) unit->bubbleShield_ = god_.value_;
        }
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        TintedDim(g, Graphics::GetColorOfRGB(0, 128, 255, 128));
        g.PushAlpha(FadeAlpha());
        for (const Bubble& bubble : bubbles_) {
            // The sine makes a bubble swell and shrink by up to a quarter around its own scale.
            Lib::DrawMotion(g, R::Effect::Bubble(), bubble.x_, bubble.y_, 0, Motion::ALL_LAYERS, CENTRED,
                            bubble.scale_ + Lib::Sin(bubble.frame_ * 5) * 0.25f);
        }
        g.PopAlpha();

        const auto along = [this](int from, int to) { return Graph::Easing(from, to, SHORT_FRAME, frame_, 0); };
        const int tilt = along(45, -45);
        // The god swoops in an arc, from -H / 4 above the screen down to H / 2 in the middle and
        // up again, over the same SHORT_FRAME that UpdateSkill waits for. A tilt of exactly 0 is
        // replaced by 1.
        god_.DrawCenter(g, along(-120, W + 120), 0.75f * H * Lib::Sin(along(0, 180)) - H / 4.0f, 3, 3,
                        tilt == 0 ? 1 : tilt, true, CENTRED);
    }
};

/// A stampede, after which the units attack without waiting.
class UnitSpeedSkill final : public SwarmSkill {
public:
    explicit UnitSpeedSkill(const Auren& god) : SwarmSkill(god, H / 4) {}

    bool UpdateSkill() override {
        Drift(R::Sound::SND_SE_RUN1);
        // The runners share one speed, so those that started furthest left decide when the
        // stampede ends.
        if (std::ranges::any_of(bubbles_, [](const Bubble& runner) { return runner.x_ < RUNNER_GONE; })) return true;
        player_.auren_.unitBoostTime_ = Duration();
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        TintedDim(g, Graphics::GetColorOfRGB(255, 80, 0, 128));
        for (const Bubble& runner : bubbles_) DrawRunner(g, runner.x_, runner.y_, runner.frame_);
    }
};

}  // namespace

// Returns null for a god of any other type, so the result has to be tested before use.
std::unique_ptr<AurenSkill> CreateSweepSkill(const Auren& god) {
    switch (god.type_) {
    case Auren::ERASE: return std::make_unique<EraseSkill>(god);
    case Auren::WAVE: return std::make_unique<WaveSkill>(god);
    case Auren::UNIT_HIGH_SPEED: return std::make_unique<UnitSpeedSkill>(god);
    default: return nullptr;
    }
}

}  // namespace kabbit::form
