// The gods who leave a blessing that lasts for a while.

#include <vector>

#include "data/Auren.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "form/GameForm.h"
#include "form/auren/AurenSkill.h"
#include "game/PlayerData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

/// Ages every figure by a frame, and drops those older than `life`.
template <class Figure>
void Age(std::vector<Figure>& figures, int life) {
    // A figure whose age equals life is kept, so fades that run over life frames reach their end
    // value before it goes. Callers age first and add new figures afterwards, so that a new one is
    // drawn at age 0.
    for (Figure& figure : figures) ++figure.frame_;
    std::erase_if(figures, [life](const Figure& figure) { return figure.frame_ > life; });
}

/// A shoal that swims up and away; the buildings then produce faster.
class BuildSpeedSkill final : public AurenSkill {
public:
    explicit BuildSpeedSkill(const Auren& god) : AurenSkill(god) {
        // Five figures stand at one to five sixths of the width, which leaves a free column at
        // either edge. Their random start frames keep them from stroking in unison.
        for (int i = 1; i <= 5; ++i) {
            ikas_.push_back({.x_ = W / 6 * i, .y_ = Lib::GetRatioValue(H / 2, 75, 150), .frame_ = Lib::Random(20)});
        }
    }

    bool UpdateSkill() override {
        // The frame is still 0 only on the first update, so the sound plays once.
        if (frame_ == 0) PlaySe(R::Sound::SND_SE_BONUS5);
        for (Ika& ika : ikas_) ika.Update();
        // Updates 1 to 60 animate and the 61st grants the blessing. The time and factor are
        // assigned, not added, so a boost that is still running is replaced.
        if (++frame_ <= SHORT_FRAME) return true;
        player_.auren_.buildBoostTime_ = Duration();
        player_.auren_.buildBoostMul_ = god_.value_;
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        TintedDim(g, Graphics::GetColorOfRGB(175, 95, 255, 128));
        g.PushAlpha(FadeAlpha());
        for (const Ika& ika : ikas_) {
            // The lunge is added to x and taken from y, so the figure moves up and to the right
            // along the 45 degrees it is turned by.
            god_.DrawCenter(g, ika.x_ + ika.Lunge(), ika.y_ - ika.Lunge(), ika.ScaleW(), 1, 45, false, CENTRED);
        }
        g.PopAlpha();
    }

private:
    /// Swells on the spot, then squeezes itself forward.
    struct Ika {
        static constexpr int REST_FRAME = 20;
        static constexpr int STROKE_FRAME = 10;
        static constexpr int STROKE = 40;

        void Update() {
            // The limit depends on the phase: 20 frames of rest, then 10 of stroke.
            if (++frame_ <= (swimming_ ? STROKE_FRAME : REST_FRAME)) return;
            if (swimming_) {
                // During a stroke the position stays at its start and Lunge supplies the way. At
                // frame 10 Lunge has reached 40; the next update adds 40 to the position and puts
                // Lunge back to 0, so the figure does not jump.
                x_ += STROKE;
                y_ -= STROKE;
            }
            swimming_ = !swimming_;
            frame_ = 0;
        }
        float Lunge() const { return swimming_ ? Graph::Easing(0.0f, STROKE, STROKE_FRAME, frame_, 100) : 0; }
        float ScaleW() const {
            // The widths join up between phases: rest grows from 1 to 1.25, the stroke squeezes
            // from 1.25 to 0.75 and relaxes to 1, where the next rest begins. A change to one end
            // value needs the same change in its neighbour.
            if (!swimming_) return Graph::Easing(1.0f, 1.25f, 10, frame_, 0);
            return frame_ < 5 ? Graph::Easing(1.25f, 0.75f, 5, frame_, 0)
                              : Graph::Easing(0.75f, 1.0f, 5, frame_ - 5, 0);
        }

        int x_, y_;
        int frame_;
        bool swimming_ = false;
    };

    std::vector<Ika> ikas_;
};

/// Drops in far away and bounds closer, shaking the screen; the units then hit harder.
class AttackUpSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    bool UpdateSkill() override {
        if (step_ == 0 && frame_ == 0) PlaySe(R::Sound::SND_SE_FALL1);
        // Steps last 41, 61 and 121 updates, as Advance reports one call after the length is used
        // up. After the third, step_ is 3 and no longer a valid index, so UpdateSkill must not be
        // called again once it has returned false.
        if (!Advance(STEP_FRAMES[step_])) return true;
        if (step_ < std::ssize(STEP_FRAMES)) {
            // Advance has already moved on, so step_ is 1 at the first landing and 2 at the
            // second, giving shakes of 3 and 6.
            AppData::GetInstance().frmGame_->SetShake(3.0f * step_);
            PlaySe(R::Sound::SND_SE_DON1);
            return true;
        }
        PlaySe(R::Sound::SND_SE_PUP7);
        player_.auren_.attackUpTime_ = Duration();
        player_.auren_.attackUpMul_ = god_.value_;
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        const auto bound = [&](int length, float fromScale, float fromY, float lift, float toY) {
            // The middle point of the curve lies lift pixels above the start, so the god rises
            // before it falls. Its scale triples on the way: 1 to 3 in the first bound, 3 to 9 in
            // the second, which therefore starts from scale 3 and the height where the first
            // ended.
            const float y = Lib::BezierF(fromY, fromY - lift, toY, frame_ * (Lib::BEZIER_STEPS / length));
            god_.Draw(g, W / 2.0f, y, STANDING, Graph::Easing(fromScale, 3 * fromScale, length, frame_, 0), false);
        };
        if (step_ == 0) {
            god_.Draw(g, W / 2.0f, Graph::Easing(-120.0f, 0.15f * H, STEP_FRAMES[0], frame_, -100), STANDING, 1, false);
        } else if (step_ == 1) {
            bound(STEP_FRAMES[1], 1, 0.25f * H, 100, 0.5f * H);
        } else {
            bound(STEP_FRAMES[2], 3, 0.5f * H, 200, 2 * H);
        }
    }

private:
    static constexpr std::array STEP_FRAMES = {40, 60, 120};
};

/// Hops across the screen with a splash at each landing; the units and buildings then heal.
class HealSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    bool UpdateSkill() override {
        Age(circles_, SPLASH_FRAME);
        if (step_ < HOPS) {
            // The step runs three frames longer than the arc, and frame_ passes HOP_FRAME once in
            // each hop, so a landing splashes once.
            Advance(HOP_FRAME + 3);
            // Only the first two landings splash. The third hop ends at 1.25 times the height,
            // below the screen.
            if (frame_ == HOP_FRAME && step_ + 1 < HOPS) {
                PlaySe(R::Sound::SND_SE_TREASURE1);
                circles_.push_back({Pos[step_ + 1]});
            }
            return true;
        }
        // The update that ends the last hop still returns true, so the blessing is granted on a
        // later one.
        if (!circles_.empty()) return true;
        player_.auren_.healTime_ = Duration();
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        Dim(g);
        for (const auto& [centre, frame] : circles_) {
            const float halfW = Graph::Easing(10, 60, SPLASH_FRAME, frame, 100);
            const float halfH = Graph::Easing(5, 30, SPLASH_FRAME, frame, 100);
            g.SetColor(127, 255, 191, Graph::Easing(255, 0, SPLASH_FRAME, frame, 0));
            g.FillArc(centre[0] - halfW, centre[1] - halfH, 2 * halfW, 2 * halfH, 0, 360);
        }
        // After the last hop step_ is 3, and Pos[step_ + 1] would read past the four points.
        if (step_ >= HOPS) return;
        const auto [x, y] = Arc(Pos[step_], Pos[step_ + 1], -100, frame_, HOP_FRAME);
        // The middle hop runs to the right, from 0.25 to 0.75 of the width, while the other two
        // run left, so only that one is flipped.
        god_.DrawCenter(g, x, y, 1, Graph::Easing(1.0f, 0.75f, 3, frame_ - 30, 0), 0, step_ == 1, STANDING);
    }

private:
    static constexpr int HOPS = 3;
    static constexpr int HOP_FRAME = 40;
    static constexpr int SPLASH_FRAME = 10;
    // Start and end lie above and below the screen, so the god enters and leaves out of sight.
    // There is one point more than there are hops, as hop n runs from point n to point n + 1.
    static constexpr std::array<Position, HOPS + 1> Pos = {
        {{0.5f * W, -0.25f * H}, {0.25f * W, 0.25f * H}, {0.75f * W, 0.5f * H}, {0.25f * W, 1.25f * H}}};

    struct Circle {
        Position centre_;
        int frame_ = 0;
    };

    std::vector<Circle> circles_;
};

/// Tumbles by among clocks; the enemies then stand still.
class StopSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    bool UpdateSkill() override {
        if (frame_ == 0) PlaySe(R::Sound::SND_SE_CLOCK2);
        // The god's flight sets the length of the skill. The clocks finish at frame 120, and the
        // god goes on alone for another 40.
        if (++frame_ <= GOD_FRAME) return true;
        player_.auren_.stopTime_ = Duration();
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        Dim(g);
        const Motion& motion = R::Auren::Clock();
        g.PushAlpha(Lib::Easing2(0, 255, 0, CLOCK_FRAME, frame_));
        for (const Flight& clock : CLOCKS) {
            const auto [x, y, angle] = clock.At(frame_, CLOCK_FRAME);
            g.SetRotate(angle, 0, 0);
            Lib::DrawMotion(g, motion, x, y, frame_ / 4 % motion.Length(), Motion::ALL_LAYERS, CENTRED, clock.scale_);
        }
        // The rotation is set, not pushed, so the last clock's angle would stay in force for
        // whatever is drawn next.
        g.SetRotate(0, 0, 0);
        g.PopAlpha();
        const auto [x, y, angle] = GOD.At(frame_, GOD_FRAME);
        god_.DrawCenter(g, x, y, GOD.scale_, GOD.scale_, angle, false, CENTRED);
    }

private:
    /// A straight way, turning as it goes.
    struct Flight {
        /// x, y and the angle.
        std::array<float, 3> At(int frame, int length) const {
            return {Graph::Easing(sx_, ex_, length, frame, 0), Graph::Easing(sy_, ey_, length, frame, 0),
                    static_cast<float>(Graph::Easing(rotateStart_, rotateEnd_, length, frame, 0))};
        }

        float sx_, sy_, ex_, ey_;
        int rotateStart_, rotateEnd_;
        float scale_;
    };

    static constexpr int CLOCK_FRAME = 120;
    static constexpr int GOD_FRAME = 160;
    // The two clocks cross in opposite directions and also turn in opposite senses, 45 to 135 and
    // 135 to 45.
    static constexpr std::array<Flight, 2> CLOCKS = {
        {{0.75f * W, 0.15f * H, -0.25f * W, 0.35f * H, 45, 135, 3}, {0, 0.8f * H, 1.25f * W, 0.35f * H, 135, 45, 2}}};
    static constexpr Flight GOD = {1.25f * W, -0.5f * H, -0.25f * W, H, 0, 90, 2.5f};
};

/// Flies up from the left and then from the right, shedding sparkles; placing then costs nothing.
class CostNoneSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    bool UpdateSkill() override {
        if (step_ == 0 && frame_ == 0) PlaySe(R::Sound::SND_SE_PUP6);
        // Ageing comes before Fly, so ghosts and sparkles added in this update are drawn at age 0.
        Age(trail_, TRAIL_FRAME);
        Age(particles_, SPARKLE_FRAME);
        if (step_ < FLIGHTS) {
            Fly();
            return true;
        }
        // The flights are over, but the blessing waits until the last ghost and sparkle have
        // faded.
        if (!trail_.empty() || !particles_.empty()) return true;
        player_.auren_.costZeroTime_ = Duration();
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        Dim(g);
        for (const Particle& ghost : trail_) {
            g.PushAlpha(Graph::Easing(128, 0, TRAIL_FRAME, ghost.frame_, 0));
            DrawGod(g, ghost);
            g.PopAlpha();
        }
        const Motion& motion = R::Effect::Kirakira();
        for (const Particle& sparkle : particles_) {
            const auto [x, y] = sparkle.at_;
            g.PushAlpha(Graph::Easing(255, 0, SPARKLE_FRAME, sparkle.frame_, 0));
            Lib::DrawMotion(g, motion, x, Graph::Easing(y, y + 60, SPARKLE_FRAME, sparkle.frame_, 100),
                            sparkle.frame_ / 2 % motion.Length(), Motion::ALL_LAYERS, CENTRED);
            g.PopAlpha();
        }
        // Before the first update the god has no position yet and would appear in the top left
        // corner.
        if (step_ > 0 || frame_ > 0) DrawGod(g, nokto_);
    }

private:
    static constexpr int FLIGHTS = 2;
    static constexpr int FLIGHT_FRAME = 40;
    static constexpr int TRAIL_FRAME = 8;
    static constexpr int SPARKLE_FRAME = 20;

    struct Particle {
        Position at_{};
        bool flip_ = false;
        int frame_ = 0;
    };

    void Fly() {
        // Advance counts the frame only at the end of this method, so the pose is worked out for
        // the coming count, which is the one DrawSkill sees.
        const int frame = frame_ + 1;
        // The ghost copies the pose before the god moves on, so it trails behind. The god's own
        // frame_ is never counted up, so each copy starts at age 0.
        if (frame % 2 == 0) trail_.push_back(nokto_);
        // The first flight starts at the left edge and the second at the right. Both end above the
        // top of the screen.
        const Position edge = {step_ == 0 ? 0.0f : W, H / 2.0f};
        nokto_.at_ = Arc(edge, {W / 2.0f, -H / 4.0f}, 50, frame, FLIGHT_FRAME);
        if (frame % 4 == 0) particles_.push_back({nokto_.at_});
        // The god turns round when a flight ends, so the next one begins with the right facing.
        if (Advance(FLIGHT_FRAME)) nokto_.flip_ = !nokto_.flip_;
    }

    void DrawGod(Graphics& g, const Particle& pose) const {
        god_.Draw(g, pose.at_[0], pose.at_[1], CENTRED, 2, pose.flip_);
    }

    Particle nokto_{.flip_ = true};
    std::vector<Particle> trail_;
    std::vector<Particle> particles_;
};

}  // namespace

std::unique_ptr<AurenSkill> CreateBlessingSkill(const Auren& god) {
    switch (god.type_) {
    case Auren::BUILD_HIGH_SPEED: return std::make_unique<BuildSpeedSkill>(god);
    case Auren::ATTACK_UP: return std::make_unique<AttackUpSkill>(god);
    case Auren::HEAL: return std::make_unique<HealSkill>(god);
    case Auren::STOP: return std::make_unique<StopSkill>(god);
    case Auren::COST_NONE: return std::make_unique<CostNoneSkill>(god);
    // Null lets AurenSkill::Create report a god that no factory knows.
    default: return nullptr;
    }
}

}  // namespace kabbit::form
