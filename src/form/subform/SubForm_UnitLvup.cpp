/*
 * Plays a sequence over one unit: a title, a box that widens, stat gains that slide in, and at
 * last a button that commits the level. The step only moves forward, and one frame counter serves
 * both timed steps. Current values and gains are worked out once at the start, and drawing uses
 * those stored numbers. The unit keeps its old level throughout, until the button calls LvupEnd,
 * saves and closes the screen.
 */
#include <array>

#include "data/FighterModel.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/StateChange.h"
#include "form/parts/Texts.h"
#include "form/parts/TrainingParts.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BOX_WIDTH = 180;
constexpr int BOX_HEIGHT = 72;
constexpr int TITLE_HEIGHT = 24;
constexpr int GAP = 6;
constexpr int STATES_TOP = 28;
constexpr int STATE_HEIGHT = 20;

constexpr int GROW_FRAMES = 12;
// The last of the four states starts 3 * 2 = 6 frames late and slides for 20, so it is done at
// frame 26, within this step.
constexpr int CHANGES_FRAMES = 30;
constexpr int SLIDE_FRAMES = 20;
constexpr int SLIDE_STAGGER = 2;

/// Shows one unit what its training has brought, and then levels it up.
class UnitLvupScreen : public SubForm {
public:
    explicit UnitLvupScreen(FighterModel& fighter) : SubForm(TYPE_UNIT_LVUP), fighter_(fighter) {
        SetProcess(&UnitLvupScreen::InitUnitLvup, &UnitLvupScreen::ProUnitLvup, &UnitLvupScreen::DrawUnitLvup);
    }

private:
    // The order counts, since drawing treats every step from Changes on as fully grown.
    enum class Step { Title, Growing, Changes, Shown };

    void InitUnitLvup() {
        states_ = fighter_.GetLvValue(fighter_.baseLv_);
        const auto next = fighter_.GetLvValue(fighter_.baseLv_ + 1);
        // A gain of 0 makes DrawState leave out the change and use its room for the value.
        for (std::size_t i = 0; i < param_.size(); ++i) param_[i] = StateChange(states_[i], next[i]);
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) {
            // LvupEnd runs before the save so that the save includes its result.
            fighter_.LvupEnd();
            apdat_->SaveSystem();
            Pop();
        });
    }

    void ProUnitLvup() {
        // One press ends only the running step, because the switch handles a single step per
        // update.
        const bool skip = IsPushSelect();
        switch (processStep_) {
        case Step::Title:
            if (title_.Update(skip)) processStep_ = Step::Growing;
            break;
        case Step::Growing:
            if (++frame_ > GROW_FRAMES || skip) {
                apdat_->PlaySe(R::Sound::SND_SE_MAGIC_3);
                processStep_ = Step::Changes;
                // The slide reuses the counter, so without this reset it would start partway
                // through.
                frame_ = 0;
            }
            break;
        case Step::Changes:
            if (++frame_ > CHANGES_FRAMES || skip) processStep_ = Step::Shown;
            break;
        case Step::Shown: break;
        }
    }

    void DrawUnitLvup(Graphics& g) {
        AddSelectArea(g);
        const bool grown = processStep_ >= Step::Changes;
        // The counter is still 0 during the title, so the box starts to widen only with the
        // Growing step.
        const int width = grown ? BOX_WIDTH : Graph::Easing(0, BOX_WIDTH, GROW_FRAMES, frame_, Graph::EASE_OUT);
        const auto content = [&](float w, float) {
            if (grown) DrawUnit(g, w);
        };
        const float x = view_->GameWidth / 2;
        const RectF box = DrawBox(g, x, view_->GameHeight / 2, width, BOX_HEIGHT, content, CENTRED);
        if (processStep_ == Step::Shown) DrawButtonBelow(g, *button_, box, GAP);
        // Only the width of the box grows, so its top edge, and the title above it, stay in place.
        title_.Draw(g, x, box.Y - GAP, BOX_WIDTH, TITLE_HEIGHT);
    }

    void DrawUnit(Graphics& g, float w) const {
        fighter_.DrawSample(g, UNIT_TEXT_LEFT / 2, 24, 0, 1);
        DrawLabel(g, 10, fighter_.Name() + " Lv " + ToText(fighter_.baseLv_) + "→" + ToText(fighter_.baseLv_ + 1),
                  UNIT_TEXT_LEFT, 12);
        for (int state = 0; state < std::ssize(param_); ++state) {
            // Two columns, filled row by row: in a box 180 wide, state 3 lands at x = 90 and y =
            // 28 + 20 = 48.
            DrawState(g, state, {w / 2 * (state % 2), STATES_TOP + STATE_HEIGHT * (state / 2), w / 2, STATE_HEIGHT});
        }
    }

    void DrawState(Graphics& g, int state, const RectF& cell) const {
        const float middle = cell.Y + cell.H / 2;
        Lib::DrawMotion(g, R::Com::StateIcon(), cell.X + 4, middle, state, Motion::ALL_LAYERS, ANCHOR_MIDDLE);
        float right = cell.Right() - 4;
        if (param_[state] != 0) {
            // The change starts a full cell height too low, and the clip hides it until it slides
            // into its own cell.
            Lib::PushClip(g, cell);
            right = DrawChange(g, state, right, middle) - 6;
            Lib::PopClip(g);
        }
        Lib::DrawNumF(g, R::Com::NumWhite(), states_[state], right, middle, ANCHOR_RIGHT | ANCHOR_MIDDLE,
                      STATE_DECIMALS);
    }

    /// Returns where the digits start.
    float DrawChange(Graphics& g, int state, float right, float y) const {
        if (processStep_ == Step::Changes) {
            // Each state trails the one before it: at frame 10, state 0 is 10 frames into its
            // slide and state 3 only 4.
            y += Graph::Easing(STATE_HEIGHT, 0, SLIDE_FRAMES, frame_ - SLIDE_STAGGER * state, Graph::EASE_OUT);
        }
        return DrawStateChange(g, state, param_[state], right, y, ANCHOR_MIDDLE);
    }

    // Held by reference, so the unit has to outlive the screen.
    FighterModel& fighter_;
    std::array<float, 4> states_{};
    /// What the next level adds to each state.
    std::array<float, 4> param_{};
    Step processStep_ = Step::Title;
    int frame_ = 0;
    ReturnTitle title_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateUnitLvup(FighterModel& f) {
    return std::make_shared<UnitLvupScreen>(f);
}

}  // namespace kabbit::form
