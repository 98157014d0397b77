/*
 * Leads the player through placing a first unit, as a state machine that `Update` advances once
 * per frame of play. It waits for an enemy, then for a unit the player can afford, and pushes a
 * talk over the battle screen at each turning point. The draw methods read the same step to decide
 * whether the arrow or the gliding cursor is visible. Closing the last talk destroys the tutorial
 * and saves that it was completed.
 */
#include "form/battle/Tutorial.h"

#include <algorithm>

#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/Talk.h"
#include "form/battle/DragPreview.h"
#include "game/Colors.h"
#include "game/EnemyControl.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int TALK_TOP = 20;
constexpr int FIRST_TALK_DELAY = 20;
constexpr int CURSOR_FRAMES = 40;

// Pages are translated as they are made, so each scene is made when it is shown.

std::vector<TalkText> EnemyScene() {
    return {{TALK_YURANE_TALK, {"わわ、怖いのがやってきたよ！", "Kabbitやっつけてー"}},
            {TALK_KABBIT, {"えぇ！？どうやって？"}},
            {TALK_YURANE_SMILE, {"ご飯が貯まるまでちょっとまってね"}}};
}

std::vector<TalkText> FoodScene() {
    return {{TALK_YURANE_SMILE, {"ご飯が貯まったら・・・"}}};
}

std::vector<TalkText> DragScene() {
    return {{TALK_YURANE_SMILE,
             {"Kabbitをモンスターの目の前に移動して退治してね", "", "じゃ、ゆらねお腹空いたから帰るね", "ばいばーい"}},
            {TALK_KABBIT, {"えぇ！？そんなぁ", "が、がんばろう"}}};
}

const PlayerData& Player() {
    return *AppData::GetInstance().player_;
}

// The enemies are kept in a list of rows, so an outer list with entries can still hold no enemy;
// one non-empty row is enough.
bool HasEnemy() {
    const auto& rows = Player().enemyControl_->list_;
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row.empty(); });
}

// Returns the first slot in menu order that holds a unit and can be set now, or null. The pointer
// leads into the player's menus, so callers use it at once and don't keep it.
const MenuItem* AffordableUnit() {
    for (const MenuItem& slot : Player().Menus()) {
        if (slot.UnitModel() && slot.IsSetEnable()) return &slot;
    }
    return nullptr;
}

void Complete(GameForm& screen) {
    AppData& app = AppData::GetInstance();
    // This destroys the `Tutorial` whose talk has just closed. That is why the function works from
    // the screen and touches no member of the tutorial afterwards.
    screen.tutorial_.reset();
    app.user_->flags_[UserData::FLAG_TUTORIAL] = true;
    app.SaveSystem();
}

}  // namespace

void Tutorial::Update() {
    switch (step_) {
    case Step::AwaitEnemy:
        // The count goes up only in frames with an enemy present, so the talk opens in the 21st
        // such frame. The step changes when the talk closes, which relies on `Update` not being
        // called while it is open.
        if (HasEnemy() && ++wait_ > FIRST_TALK_DELAY) Talk(EnemyScene(), false, [this] { step_ = Step::AwaitFood; });
        break;
    case Step::AwaitFood:
        if (!AffordableUnit()) break;
        // The step moves on before the talk opens, as this talk has no close handler to do it.
        // Otherwise the next update would open the same talk again.
        step_ = Step::PickSlot;
        Talk(FoodScene(), true, nullptr);
        break;
    case Step::PickSlot:
        // The page may have turned since the last step; then this waits for it to turn back.
        if (const MenuItem* slot = AffordableUnit()) {
            // The centre is stored because `DrawMarks` needs it in later frames, when the slot
            // itself may have changed.
            slotX_ = slot->rect_.X + slot->rect_.W / 2;
            slotY_ = slot->rect_.Y + slot->rect_.H / 2;
            screen_.PointAt(slotX_, slotY_);
            step_ = Step::ShowDrag;
            // The callback captures the screen and not `this`, since it outlives the tutorial that
            // it resets.
            Talk(DragScene(), true, [&screen = screen_] { Complete(screen); });
        }
        break;
    case Step::ShowDrag: break;
    }
}

void Tutorial::Talk(std::vector<TalkText> pages, bool keepAnimating, std::function<void()> closed) {
    const SubForm::Ptr talk = SubForm::CreateTalk(TALK_TOP, std::move(pages));
    // The battle screen gets no updates under the talk, but its counter moves the arrow and the cursor.
    if (keepAnimating) talk->event_ = [&screen = screen_] { ++screen.loopCounter_; };
    talk->closeEvent_ = std::move(closed);
    screen_.Push(talk);
}

void Tutorial::DrawFoodArrow(Graphics& g) const {
    if (step_ != Step::AwaitFood && step_ != Step::PickSlot) return;
    // A sine lies between -1 and 1, so the arrow swings at most 3 up or down.
    const float bob = 3 * Graph::Sin(screen_.loopCounter_ % 360 * 20);
    Lib::DrawMotion(g, R::Com::MiniArrow(), MenuItem::SIZE / 2.0f, bob, Motion::CURRENT_FRAME, Motion::ALL_LAYERS,
                    ANCHOR_CENTER | ANCHOR_BOTTOM);
}

void Tutorial::DrawMarks(Graphics& g) const {
    if (step_ != Step::ShowDrag) return;
    // Runs from 0 to 39 and starts over: a counter of 85 gives frame 5, so the cursor leaves the
    // slot again every 40 frames.
    const int frame = screen_.loopCounter_ % CURSOR_FRAMES;
    for (const auto& row : Player().enemyControl_->list_) {
        for (const Enemy* enemy : row) {
            const UnderChips cells = enemy->GetUnderChip();
            // An enemy with no cell beneath it gets no mark, and the first cell can't be read
            // then.
            if (cells.empty()) continue;
            const Chip& cell = *cells[0];
            // The marked target is one cell width to the left of the enemy's first cell, and the
            // cursor glides to that same column.
            DrawThickRect(g, colors::GREEN, cell.X() - Chip::Width, cell.Y(), Chip::Width, Chip::Height, 2);
            R::Com::Cursor().Draw(g, Graph::Easing(slotX_, cell.DrawX() - Chip::Width, CURSOR_FRAMES, frame, 100),
                                  Graph::Easing(slotY_, cell.CenterY(), CURSOR_FRAMES, frame, 100));
        }
    }
}

}  // namespace kabbit::form
