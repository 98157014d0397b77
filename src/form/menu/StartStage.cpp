/*
 * Runs the dialog that stands between choosing a stage and fighting in it. The constructor puts
 * two buttons on the owning form, one that changes the difficulty and one whose values lead to
 * Choose. Departing runs the caller's preparation first, and the game form is created and switched
 * to if that succeeds. Otherwise end_ is set, which the owner polls through Update. Draw also
 * places the buttons, since each gets its position and click command as it is drawn.
 */
#include "form/menu/StartStage.h"

#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/menu/MenuBadges.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/StageHeading.h"
#include "form/parts/Texts.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

// The values are both the button's values and the indices into TEXT_LIST, so the two must keep the
// same order.
enum Choice { DEPART, FORMATION, BACK, CHOICE_COUNT };
constexpr std::array<std::string_view, CHOICE_COUNT> TEXT_LIST{"出発する", "部隊変更", "戻る"};

/// The difficulty's box together with its arrows.
constexpr int SELECTOR_WIDTH = 200;
constexpr int SELECTOR_HEIGHT = 22;
constexpr int SELECTOR_FONT_SIZE = 11;
constexpr int GAP = 4;
constexpr int MONEY_PERCENT_PER_LEVEL = 20;

// Wraps around at both ends. Adding `levels` keeps the sum from going negative: with a maximum of
// 3 there are 4 levels, and a step of -1 from 0 gives (0 - 1 + 4) % 4 = 3.
void ChangeDifficulty(int step) {
    const int levels = UserData::EnemyAddLvMax() + 1;
    User().enemyAddLv_ = (User().enemyAddLv_ + step + levels) % levels;
}

}  // namespace

StartStage::StartStage(SubForm& form, bool isContinue, FuncStartStage func, int stageId, int stageIndex)
    : form_(form), isContinue_(isContinue), func_(std::move(func)), stageId_(stageId), stageIndex_(stageIndex) {
    form.CreateLRButton(lrButton_, ChangeDifficulty);
    CreateChoiceButton(form, button_, std::bind_front(&StartStage::DrawChoice, this),
                       std::bind_front(&StartStage::Choose, this));
}

// The choice button's callbacks hold `this`, so they have to be gone before the object is. The
// form must outlive the dialog.
StartStage::~StartStage() {
    form_.RemoveButton(button_);
    form_.RemoveButton(lrButton_);
}

void StartStage::Choose(int choice) {
    switch (choice) {
    case DEPART: Depart(); break;
    case FORMATION: {
        const SubForm::Ptr formation = SubForm::CreateFormation(isContinue_, false);
        // end_ stays false here, so the dialog is still there when the formation closes.
        formation->closeEvent_ = [] { AppData::GetInstance().SaveSystem(); };
        form_.Push(formation);
        break;
    }
    default: end_ = true;
    }
}

void StartStage::Depart() {
    // The game form is built after func_ has prepared the game, and not at all if that fails.
    end_ = !func_();
    if (end_) return;
    AppData& app = AppData::GetInstance();
    app.frmGame_ = std::make_shared<GameForm>();
    form_.formMan_->ChangeCurrentForm(app.frmGame_);
}

void StartStage::Draw(Graphics& g) {
    // Skipped while another form lies on top, such as the formation that Choose pushes.
    if (!form_.IsTopForm()) return;
    SubForm::FillDark(g, 168);

    const RectF window = DrawChoiceBox(g, *button_, CHOICE_COUNT, 0, true);
    if (ShopData::OpenDifficult()) DrawDifficulty(g, window);
}

void StartStage::DrawChoice(Graphics& g, float w, float h, int choice) const {
    const DeckManager& decks = User().deckManager_;
    // With several decks the caption names the one in focus, counted from 1: focus_ 0 reads as set
    // 1.
    const std::string caption = choice == DEPART && decks.list_.size() > 1
                                    ? SubForm::LT("セット <0>で出発", decks.focus_ + 1)
                                    : SubForm::LT(TEXT_LIST.at(choice));
    DrawButtonFace(g, w, h, 12, caption);
    if (choice == FORMATION && (MenuBadges::HasNewUnit() || MenuBadges::HasNewEquip())) {
        form_.DrawNew(g, 10, h / 2, ANCHOR_MIDDLE, 8, "NEW", true);
    }
}

void StartStage::DrawDifficulty(Graphics& g, const RectF& window) {
    const float x = GameView::GetInstance().GameWidth / 2;
    // What remains of the selector once each side has given up an arrow and a gap: with arrows 20
    // wide, 200 - 2 * 24 = 152.
    const float width = SELECTOR_WIDTH - 2 * (lrButton_->ButtonSize()[0] + GAP);
    const auto drawChosen = [&](float w, float h) {
        DrawLabel(g, SELECTOR_FONT_SIZE, DifficultyText(), GAP, h / 2);
        DrawLabel(g, SELECTOR_FONT_SIZE, SubForm::LT("お金 +<0>%", User().enemyAddLv_ * MONEY_PERCENT_PER_LEVEL),
                  w - GAP, h / 2, ANCHOR_RIGHT);
    };
    const RectF box =
        SubForm::DrawBox(g, x, window.Y - GAP, width, SELECTOR_HEIGHT, drawChosen, ANCHOR_CENTER | ANCHOR_BOTTOM);
    const auto drawArrow = [&](int side, float arrowX, int anchor) {
        lrButton_->Draw(g, arrowX, box.Y + box.H / 2, ArrowClick(side), side, anchor | ANCHOR_MIDDLE);
    };
    drawArrow(0, box.X - GAP, ANCHOR_RIGHT);
    drawArrow(1, box.Right() + GAP, ANCHOR_LEFT);

    const auto drawRecord = [&](float, float h) {
        // stageIndex_ has to be a valid index of the stage's records, as at() throws otherwise.
        const int best = Xls::StageDataList()[stageId_].maxDifficult_.at(stageIndex_);
        DrawLabel(g, SELECTOR_FONT_SIZE, SubForm::LT("クリア最高難易度") + " " + ToText(best), GAP, h / 2);
    };
    SubForm::DrawBox(g, x, window.Bottom() + GAP, width, SELECTOR_HEIGHT, drawRecord, ANCHOR_CENTER);
}

}  // namespace kabbit::form
