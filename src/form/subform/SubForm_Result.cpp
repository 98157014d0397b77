/*
 * Plays the end of a won day as a chain of steps: the box opens, the title slides in, a pause
 * follows, the amounts are counted over, and then the button appears. ProResult advances the step
 * and the counters, and the drawing code only reads them to decide what is visible and how large.
 * The money, bonus and score move in small shares per frame into the purse and the stage's total,
 * so what End records is complete only after the count.
 */
#include "data/StageData.h"
#include "form/FontEffectBase.h"
#include "form/GameForm.h"
#include "form/GetNetScore.h"
#include "form/SubForm.h"
#include "form/battle/Panels.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "game/Colors.h"
#include "game/DayRecord.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr float BOX_WIDTH = 160;
constexpr float BOX_HEIGHT = 90;
constexpr float TITLE_HEIGHT = 24;
constexpr float SCORE_HEIGHT = 44;
constexpr int GAP = 4;

constexpr int OPEN_FRAMES = 12;
constexpr int PAUSE_FRAMES = 20;
constexpr int COUNT_FRAMES = 60;

/// The title, whose characters slide in from the left.
class ResultTitle : public FontEffectBase {
public:
    static constexpr int MAX = 12;

    ResultTitle(std::string_view text, int color) : FontEffectBase(text), color_(color) {}

    /// True when every character has arrived.
    bool Update() { return IsInit() && FontUpdate(MAX); }

    void Draw(Graphics& g, float startX, float endX, float y, int anchor) {
        // The text is prepared here because that needs a Graphics. Update waits for IsInit, so the
        // title step can't finish before the title has been drawn.
        if (!InitTextLength(g, 12)) return;
        Lib::AnchorPosF(endX, y, allW_, g.GetFont().GetHeight(), anchor);
        g.SetColor(color_);
        for (const Obj& obj : list_) {
            // A character still waiting is left out. After that it covers the way from startX to
            // endX in MAX frames, and x_ keeps its place in the line.
            if (obj.wait_ <= 0)
                g.DrawString(obj.text_, Graph::Easing(startX, endX, MAX, obj.frame_, Graph::EASE_OUT) + obj.x_, y);
        }
    }

private:
    int color_;
};

/// An amount on its way into the purse or the stage's score.
template <class T>
struct Tally {
    /// The share that moves in that frame of the count.
    T ShareAt(int frame) const { return CountedBy(frame) - CountedBy(frame - 1); }
    // ShareAt takes the difference of two of these running counts, so rounding in an integer tally
    // cancels out from frame to frame instead of adding up.
    T CountedBy(int frame) const { return Graph::Easing(T(0), total, COUNT_FRAMES, frame, 0); }
    T LeftAfter(int frame) const { return total - CountedBy(frame); }

    T total = 0;
};

/// Closes a won day: pays its money, adds up its score and, on the last day, records the clear.
class ResultScreen : public SubForm {
public:
    ResultScreen() : SubForm(TYPE_RESULT) {
        SetProcess(&ResultScreen::InitResult, &ResultScreen::ProResult, &ResultScreen::DrawResult);
    }

private:
    enum class Step { Opening, Title, Pause, Counting, Done };

    void InitResult() {
        lastDay_ = apdat_->IsLastDay();
        if (lastDay_) {
            fontEffect_.emplace("Stage Clear!!", colors::YELLOW);
            bonus_.total = LeftoverBonus();
        } else {
            fontEffect_.emplace(LT("Day <0> Clear!!", S::Game::Int::Day() + 1), colors::WHITE);
        }
        // Copied once, so that the shares come from fixed amounts. On other days than the last,
        // bonus_ keeps its total of 0 and Pay skips it.
        money_.total = Player().Money();
        score_.total = Player().enemyScore_;
        CreateActionButton(button_, lastDay_ ? "終了" : "次へ", [this](const UIButton::Value&) { End(); });
    }

    /// What the wood and stone that are left fetch.
    static float LeftoverBonus() {
        // With 30 wood, 20 stone and enemyAddLv_ 5 the base is 50 * (2 * 5 + 10) = 1000; lvMin_ 10
        // then adds 1000 * 10 / 100 * 2 = 200, for 1200 in all. As base is a float, the division
        // keeps its fraction.
        const float base = (Player().Wood() + Player().Stone()) * (2 * User().enemyAddLv_ + 10);
        return base + base * apdat_->Stage().lvMin_ / 100 * 2;
    }

    void ProResult() {
        apdat_->frmGame_->UpdateDeadLine(false);
        switch (processStep_) {
        case Step::Opening:
            if (frame_ == 0) apdat_->PlaySe(R::Sound::SND_SE_BONUS4);
            if (++frame_ > OPEN_FRAMES) SetStep(Step::Title);
            break;
        case Step::Title:
            if (fontEffect_->Update()) SetStep(Step::Pause);
            break;
        case Step::Pause:
            if (++frame_ >= PAUSE_FRAMES - 1) SetStep(Step::Counting);
            break;
        case Step::Counting: Count(); break;
        case Step::Done: break;
        }
    }

    void SetStep(Step step) {
        processStep_ = step;
        frame_ = 0;
    }

    // counted_ starts at -1, so the first call handles frame 0 and the 61st handles COUNT_FRAMES
    // and ends the count. Only then is the day's money set to 0; until that point its shares have
    // come from the copy in money_.
    void Count() {
        ++counted_;
        Pay(money_.ShareAt(counted_));
        Pay(bonus_.ShareAt(counted_));
        Player().enemyTotalScore_ += score_.ShareAt(counted_);
        if (counted_ < COUNT_FRAMES) return;
        Player().SetMoney(0);
        SetStep(Step::Done);
    }

    void Pay(float amount) {
        if (amount == 0) return;
        User().SetMoney(User().Money() + amount);
        // Money and bonus add to the same sum: payments of 0.4, 0.4 and 0.4 reach 1.2 on the
        // third, which plays the coin sound and starts again from 0. A share above 1 plays it at
        // once.
        resultTmp_ += amount;
        if (resultTmp_ <= 1) return;
        resultTmp_ = 0;
        apdat_->PlaySe(R::Sound::SND_SE_COIN03);
    }

    // RecordClear and SaveAchievePoint run before SaveSystem, so that the save can include what
    // they change. The last day has no Pop here, because the scene change pops this screen once
    // its stripes have closed. shared_from_this relies on the shared_ptr made in CreateResult.
    void End() {
        if (!lastDay_) {
            Pop();
            Push(TYPE_STAGE_CLEAR);
            return;
        }
        S::System::String::SetSaveInfo("");
        RecordClear(apdat_->Stage(), S::Game::Int::StageIndex(), Player().enemyTotalScore_, User());
        SaveAchievePoint(Player().stageScore_, User());
        apdat_->SaveSystem();
        GetNetScore::Fetch(apdat_->Stage());
        Push(CreateSceneChange(std::static_pointer_cast<MyFormBase>(shared_from_this()), CreateMainMenu()));
    }

    void DrawResult(Graphics& g) {
        const bool opening = processStep_ == Step::Opening;
        g.SetColor(0, 0, 0, opening ? Graph::Easing(0, 96, OPEN_FRAMES, frame_, 0) : 200);
        g.FillRect(0, 0, view_->GameWidth, view_->GameHeight);

        const auto grown = [&](float size) {
            return opening ? Graph::Easing(2, size, OPEN_FRAMES, frame_, Graph::EASE_OUT) : size;
        };
        const RectF box = Lib::DrawBox(
            g, view_->GameWidth / 2, view_->GameHeight / 2 - 36, grown(BOX_WIDTH), grown(BOX_HEIGHT),
            [&](float w, float h) { DrawMainBox(g, w, h); }, CENTRED);
        if (opening) return;

        const RectF scores = Lib::DrawBox(g, box.X, box.Bottom() + GAP, box.W, SCORE_HEIGHT,
                                          [&](float w, float h) { DrawScores(g, w, h); });
        if (processStep_ != Step::Done) return;
        DrawButtonBelow(g, *button_, scores, GAP, RoomyClick());
    }

    void DrawMainBox(Graphics& g, float w, float h) {
        g.SetColor(144, 144, 144);
        g.FillRect(1, 1, w, h);
        g.SetColor(colors::BLACK);
        g.FillRect(0, 0, w, h);
        g.SetColor(colors::WHITE);
        g.DrawRect(0, 0, w - 1, h - 1);
        // The title's frame grows with the box: at h = 45 its height is 24 * 45 / 90 - 1 = 11, at
        // the full 90 it is 23.
        g.DrawRect(0, 0, w - 1, TITLE_HEIGHT * h / BOX_HEIGHT - 1);
        if (processStep_ == Step::Opening) return;

        // Characters start a whole title width left of the box, and the clip hides them until they
        // are inside.
        g.PushClip(0, 0, w, TITLE_HEIGHT);
        fontEffect_->Draw(g, -fontEffect_->allW_, w / 2, TITLE_HEIGHT / 2, CENTRED);
        g.PopClip();
        if (processStep_ != Step::Title) DrawPayment(g, w, h);
    }

    /// The day's money on the left, on the last day with the bonus under it, and the purse on the right.
    void DrawPayment(Graphics& g, float w, float h) const {
        const float iconY = TITLE_HEIGHT + (h - TITLE_HEIGHT) / 2;
        const float amountY = TITLE_HEIGHT + (h - TITLE_HEIGHT) * 0.75f;
        const float lift = lastDay_ ? h / 4 : 0;
        const float squeeze = lastDay_ ? 4 : 0;
        const auto drawIcon = [&](const Motion& icon, int frame, float x, float y, int anchor) {
            Lib::DrawMotion(g, icon, x, y, frame, Motion::ALL_LAYERS, anchor | ANCHOR_MIDDLE);
        };
        const auto drawAmount = [&](float amount, float x, float y) {
            Lib::DrawNumF(g, R::Com::NumWhite(), amount, x, y, ANCHOR_CENTER);
        };

        drawIcon(R::Com::Icon(), Point::MONEY, w / 4, iconY - lift, ANCHOR_CENTER);
        drawAmount(money_.LeftAfter(counted_), w / 4, amountY - lift - squeeze);
        drawIcon(R::Com::Bank(), 0, w * 3 / 4, iconY - lift / 2, ANCHOR_CENTER);
        drawAmount(User().Money(), w * 3 / 4, amountY - lift / 2);
        if (lastDay_) {
            drawIcon(R::Com::Icon(), Point::WOOD, w / 4, iconY + lift / 2, ANCHOR_RIGHT);
            drawIcon(R::Com::Icon(), Point::STONE, w / 4, iconY + lift / 2, ANCHOR_LEFT);
            drawAmount(bonus_.LeftAfter(counted_), w / 4, amountY + lift / 2 - squeeze);
        }
        drawIcon(R::Com::Arrow(), loopCounter_ % R::Com::Arrow().Length(), w / 2 - 7, iconY, ANCHOR_CENTER);
    }

    static void DrawScores(Graphics& g, float w, float h) {
        g.SetColor(0, 0, 0, 200);
        g.FillRect(0, 0, w, h);
        const int best = apdat_->Stage().Score(S::Game::Int::StageIndex());
        const int score = Player().enemyTotalScore_;
        // The total still grows during the count, so the row turns green at the moment it passes
        // the old best. With a best of 0 it stays blue.
        const bool isRecord = best > 0 && best < score;
        DrawScoreRow(g, "Stage Hi Score", best, R::Com::NumBlue(), GAP, w - GAP, 0);
        DrawScoreRow(g, "Stage Score", score, isRecord ? R::Com::NumGreen() : R::Com::NumBlue(), GAP, w - GAP, 1);
    }

    bool lastDay_ = false;
    Step processStep_ = Step::Opening;
    int frame_ = 0;
    int counted_ = -1;  ///< The last frame of the count that has been paid.
    Tally<float> money_;
    Tally<float> bonus_;
    Tally<int> score_;
    float resultTmp_ = 0;  ///< Paid since the last coin sound.
    std::optional<ResultTitle> fontEffect_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateResult() {
    return std::make_shared<ResultScreen>();
}

}  // namespace kabbit::form
