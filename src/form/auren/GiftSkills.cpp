// The gods who bring something: food and charges, chests, more prayers.

#include <algorithm>
#include <vector>

#include "data/Auren.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "form/GameForm.h"
#include "form/auren/AurenSkill.h"
#include "game/EnemyControl.h"
#include "game/Equip.h"
#include "game/PlayerData.h"
#include "game/enemy/EnemyCasket.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

/// Rises, swoops across, and fills the food and every magic.
class FullChargeSkill final : public AurenSkill {
public:
    using AurenSkill::AurenSkill;

    bool UpdateSkill() override {
        if (frame_ == 0) PlaySe(R::Sound::SND_SE_BELL2);
        // The second bell marks the change from the rise to the swoop, at frame 30.
        if (frame_ == SWELL_FRAME) PlaySe(R::Sound::SND_SE_BELL4);
        if (++frame_ <= SHORT_FRAME) return true;
        player_.SetFood(player_.FoodMax());
        for (const MenuItem& slot : player_.menu_[FORCE_EQUIPS]) {
            // Slots that hold no magic are passed over, as there is no charge to fill.
            if (slot.Magic()) slot.Piece()->Full();
        }
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        constexpr float SCALE = 5;
        TintedDim(g, Graphics::GetColorOfRGB(255, 122, 0, 128));
        if (frame_ < SWELL_FRAME) {
            // The rise ends a full screen height above the top, so the god is out of sight when
            // the swoop begins from the left.
            god_.Draw(g, W / 2.0f, Graph::Easing(H, -H, SWELL_FRAME, frame_, 0), ANCHOR_CENTER, SCALE, false);
            return;
        }
        const int frame = frame_ - SWELL_FRAME;
        // The right edge of the figure is the anchor, so at x = 0 it is still wholly to the left
        // of the screen. The curve starts and ends at 0.25 of the height and its middle point is
        // 1.5, so the lowest place, halfway, is 0.0625 + 0.75 + 0.0625 = 0.875 of the height.
        god_.Draw(g, Graph::Easing(0.0f, 1.5f * W, SWELL_FRAME, frame, 0),
                  Lib::BezierF(0.25f * H, 1.5f * H, 0.25f * H, frame * (Lib::BEZIER_STEPS / SWELL_FRAME)),
                  ANCHOR_RIGHT | ANCHOR_BOTTOM, SCALE, true);
    }
};

/// A pack that runs across the field, each runner dropping a chest on a cell of its own.
class TreasureSkill final : public AurenSkill {
public:
    explicit TreasureSkill(const Auren& god) : AurenSkill(god), field_(*player_.field_) {
        const std::vector<int> cells = Lib::GetRandTable(Field::SizeW * Field::SizeH);
        // The god's value asks for a number of chests, and the field's cell count caps it. With a
        // value of 0 there are no runners, and the first update ends the skill.
        for (int i = 0; i < std::min(god.value_, static_cast<int>(cells.size())); ++i) {
            // A cell number splits into row and column: in a field 10 cells wide, 37 would be row
            // 3, column 7.
            const Chip& chip = field_.chips_[cells[i] / Field::SizeW][cells[i] % Field::SizeW];
            // Each runner starts one screen width to the left of its own cell, so all need the
            // same time to reach it, and the growing wait makes the chests drop one after another.
            dogs_.push_back({.box_ = &chip, .x_ = chip.X() - W, .frame_ = Lib::Random(12), .wait_ = DOG_INTERVAL * i});
        }
    }

    bool UpdateSkill() override {
        bool done = true;
        // The &= does not cut the evaluation short, so each runner moves on every update even when
        // an earlier one is not done.
        for (Dog& dog : dogs_) done &= Run(dog);
        if (!done) return true;
        // The chests join the battle together, after the last runner is done; until then DrawSkill
        // draws them. Run reports true only once a chest exists, so the pointer is not null here.
        for (const Dog& dog : dogs_) field_.Enemies().AddEnemy(*dog.casket_, dog.box_->Ax, dog.box_->Ay);
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        Dim(g);
        for (const Dog& dog : dogs_) {
            if (!dog.casket_) continue;
            // The middle point of the curve is 80 above the cell, so the hop peaks at half of
            // that, 40 pixels.
            const int hop = Lib::Bezier(0, -80, 0, HOP_FRAME, dog.casketFrame_);
            dog.casket_->objInfo_->Draw(g, dog.box_->DrawX(), dog.box_->DrawY() + hop - 1);
        }
        // Runners come in a second pass so that they are drawn over the chests.
        for (const Dog& dog : dogs_) {
            if (dog.wait_ <= 0) DrawRunner(g, dog.x_, dog.box_->Y(), dog.frame_);
        }
    }

private:
    static constexpr int DOG_INTERVAL = 8;
    static constexpr int DOG_SPEED = 4;
    static constexpr int HOP_FRAME = 30;

    struct Dog {
        const Chip* box_;
        int x_;
        int frame_;
        int wait_;
        Enemy* casket_ = nullptr;
        int casketFrame_ = 0;
    };

    /// True when it has left the screen and its chest has landed.
    bool Run(Dog& dog) {
        if (--dog.wait_ > 0) return false;
        const bool gone = dog.x_ >= RUNNER_GONE;
        dog.x_ += DOG_SPEED;
        ++dog.frame_;
        // The flag is shared by the pack, so the running sound plays once, when the first runner
        // reaches the left edge.
        if (!heard_ && dog.x_ >= 0) {
            heard_ = true;
            PlaySe(R::Sound::SND_SE_RUN1);
        }
        if (!dog.casket_ && dog.x_ >= dog.box_->X()) {
            dog.casket_ = &Enemy::CreateCasket(field_.Enemies(), field_);
            // The hop is drawn by this class, so the chest goes straight to its landed step.
            dog.casket_->AsCasket()->step_ = Enemy::CasketInfo::STEP_LANDED;
            PlaySe(R::Sound::SND_SE_PI4);
        }
        // The order matters: the chest's frame is counted before gone is tested, so the hop plays
        // while its runner is still on the screen.
        return dog.casket_ && ++dog.casketFrame_ >= HOP_FRAME && gone;
    }

    Field& field_;
    std::vector<Dog> dogs_;
    bool heard_ = false;
};

/// Two halves meet and burst into sparkles, which fly to the pray button and leave two more prayers.
class GodAddSkill final : public AurenSkill {
public:
    explicit GodAddSkill(const Auren& god) : AurenSkill(god) {
        const int count = Lib::GetRand(20, 25);
        for (int i = 0; i < count; ++i) {
            // The sparkles start scattered around the burst and leave two frames apart.
            kirakiras_.push_back({.x_ = W / 2.0f + Lib::GetRand(-30, 30),
                                  .y_ = BURST_Y + Lib::GetRand(-30, 30),
                                  .sx_ = Lib::GetRand(-60, 60),
                                  .sy_ = Lib::GetRand(-60, 60),
                                  .wait_ = 2 * i});
        }
    }

    bool UpdateSkill() override {
        if (step_ == 0) {
            // The 40 frames cover 30 for the halves to meet and 10 for them to squash.
            if (Advance(PART_FRAME)) PlaySe(R::Sound::SND_SE_PUP6);
            return true;
        }
        // This step has no fixed length, since the last sparkle ends it, so the frame is counted
        // without Advance.
        ++frame_;
        AurenData& gauge = player_.auren_;
        for (Kirakira& sparkle : kirakiras_) {
            // The wait runs out before the flight is counted. A sparkle with wait 10 starts flying
            // on the 10th update and arrives on the 30th, when its frame reaches 21.
            if (--sparkle.wait_ > 0 || ++sparkle.frame_ <= FLIGHT_FRAME) continue;
            PlaySe(R::Sound::SND_SE_BUTTON05);
            gauge.SetPoint(gauge.Point() + 0.05f);
        }
        // Arrived sparkles are removed in the same update, so each one sounds and adds to the
        // gauge once.
        std::erase_if(kirakiras_, [](const Kirakira& sparkle) { return sparkle.frame_ > FLIGHT_FRAME; });
        if (!kirakiras_.empty()) return true;
        // The gauge rose only for show. It goes back to 0, whatever it held before, and the real
        // gift is the two extra prayers.
        gauge.SetPoint(0);
        gauge.add_ += PRAYERS;
        return false;
    }

    void DrawSkill(Graphics& g) const override {
        Dim(g);
        if (step_ == 0) {
            // The squash takes the width from 3 to 2.5 and the height from 3 to 3.5. The next step
            // eases it back from 0.5 to 0, so the two must keep the same peak.
            const float squash = Graph::Easing(0.0f, 0.5f, SQUASH_FRAME, frame_ - MEET_FRAME, 0);
            DrawHalves(g, Arc({0, H}, {MEET_X, MEET_Y}, -60, frame_, MEET_FRAME), squash);
            return;
        }
        const float size = Graph::Easing(1, W, MEET_FRAME, frame_, 0);
        g.SetColor(255, 255, 160, Lib::Easing2(0, 200, 0, MEET_FRAME, frame_));
        g.FillArc((W - size) / 2, BURST_Y - size / 2, size, size, 0, 360);
        DrawHalves(g, Arc({MEET_X, MEET_Y}, {MEET_X - 160, MEET_Y + 80}, -40, frame_, PART_FRAME),
                   Graph::Easing(0.5f, 0.0f, SQUASH_FRAME, frame_, 0));
        DrawSparkles(g);
    }

private:
    static constexpr int PRAYERS = 2;
    static constexpr int MEET_FRAME = 30;
    static constexpr int SQUASH_FRAME = 10;
    static constexpr int PART_FRAME = 40;
    static constexpr int FLIGHT_FRAME = 20;
    /// The inner edge of the left half; the two overlap a little.
    static constexpr float MEET_X = W / 2.0f + 4;
    static constexpr float MEET_Y = 0.35f * H;
    static constexpr float BURST_Y = MEET_Y + 20;

    struct Kirakira {
        float x_, y_;
        int sx_, sy_;  ///< How its path bends.
        int wait_;
        int frame_ = 0;
    };

    /// The right half mirrors the way of the left one.
    static void DrawHalves(Graphics& g, Position left, float squash) {
        const auto draw = [&](float x, int half, int anchor) {
            Lib::DrawScaleMotion(g, R::Auren::Bloom(), x, left[1], half, Motion::ALL_LAYERS, anchor | ANCHOR_MIDDLE,
                                 3 - squash, 3 + squash);
        };
        // The right half takes the mirrored x. At the meeting point the left half ends at W / 2 +
        // 4 and the right begins at W / 2 - 4, an overlap of 8 pixels.
        draw(left[0], 0, ANCHOR_RIGHT);
        draw(W - left[0], 1, ANCHOR_LEFT);
    }

    void DrawSparkles(Graphics& g) const {
        const GameForm& screen = *AppData::GetInstance().frmGame_;
        // The target is read from the game screen on each draw, so the sparkles follow the
        // button's current position.
        const float toX = screen.aurenButtonX_ + 12;
        const float toY = screen.aurenButtonY_ + 7;
        const Motion& motion = R::Effect::Kirakira();
        for (const Kirakira& sparkle : kirakiras_) {
            // A sparkle stays hidden until its wait is over, the same test that starts its flight
            // in UpdateSkill.
            if (sparkle.wait_ > 0) continue;
            const int t = sparkle.frame_ * (Lib::BEZIER_STEPS / FLIGHT_FRAME);
            Lib::DrawMotion(g, motion, Lib::BezierF(sparkle.x_, (sparkle.x_ + toX) / 2 + sparkle.sx_, toX, t),
                            Lib::BezierF(sparkle.y_, (sparkle.y_ + toY) / 2 + sparkle.sy_, toY, t),
                            sparkle.frame_ / 3 % motion.Length(), Motion::ALL_LAYERS, CENTRED);
        }
    }

    std::vector<Kirakira> kirakiras_;
};

}  // namespace

std::unique_ptr<AurenSkill> CreateGiftSkill(const Auren& god) {
    switch (god.type_) {
    case Auren::FULL_CHARGE: return std::make_unique<FullChargeSkill>(god);
    case Auren::TREASURE_BOX: return std::make_unique<TreasureSkill>(god);
    case Auren::GOD_ADD: return std::make_unique<GodAddSkill>(god);
    default: return nullptr;
    }
}

}  // namespace kabbit::form
