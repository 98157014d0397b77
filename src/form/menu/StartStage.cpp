#include "form/menu/StartStage.h"

#include <algorithm>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/FormManager.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

enum Choice { DEPART, FORMATION, BACK, CHOICE_COUNT };
constexpr std::array<std::string_view, CHOICE_COUNT> TEXT_LIST{"出発する", "部隊変更", "戻る"};

constexpr int WINDOW_WIDTH = 140;
constexpr int WINDOW_HEIGHT = 100;
constexpr int CHOICE_GAP = 8;
/// The difficulty's box together with its arrows.
constexpr int SELECTOR_WIDTH = 200;
constexpr int SELECTOR_HEIGHT = 22;
constexpr int SELECTOR_FONT_SIZE = 11;
constexpr int GAP = 4;
constexpr int MONEY_PERCENT_PER_LEVEL = 20;

UserData& User() {
    return *AppData::GetInstance().user_;
}

void ChangeDifficulty(int step) {
    const int levels = UserData::EnemyAddLvMax() + 1;
    User().enemyAddLv_ = (User().enemyAddLv_ + step + levels) % levels;
}

bool HasNewMember() {
    const auto& units = Xls::FighterModelList();
    const auto& pieces = User().equips_;
    return std::any_of(units.begin(), units.end(), [](const FighterModel& unit) { return unit.new_ && unit.open_; }) ||
           std::any_of(pieces.begin(), pieces.end(), [](const auto& piece) { return piece->new_; });
}

}  // namespace

StartStage::StartStage(SubForm& form, bool isContinue, FuncStartStage func, int stageId, int stageIndex)
    : form_(form), isContinue_(isContinue), func_(std::move(func)), stageId_(stageId), stageIndex_(stageIndex) {
    form.CreateLRButton(lrButton_, ChangeDifficulty);
    UIButton& button = form.CreateButton(button_);
    button.SetSize(R::Window::Button());
    button.Render = [this](Graphics& g, float w, float h, int choice) { DrawChoice(g, w, h, choice); };
    button.TouchEvent = [this](const UIButton::Value& v) { Choose(v.o); };
}

StartStage::~StartStage() {
    form_.RemoveButton(button_);
    form_.RemoveButton(lrButton_);
}

void StartStage::Choose(int choice) {
    switch (choice) {
    case DEPART: Depart(); break;
    case FORMATION: {
        const SubForm::Ptr formation = SubForm::CreateFormation(isContinue_, false);
        formation->closeEvent_ = [] { AppData::GetInstance().SaveSystem(); };
        form_.Push(formation);
        break;
    }
    default: end_ = true;
    }
}

void StartStage::Depart() {
    end_ = !func_();
    if (end_) return;
    AppData& app = AppData::GetInstance();
    app.frmGame_ = std::make_shared<GameForm>();
    form_.formMan_->ChangeCurrentForm(app.frmGame_);
}

void StartStage::Draw(Graphics& g) {
    if (!form_.IsTopForm()) return;
    SubForm::FillDark(g, 168);

    const auto drawChoices = [&](float w, float h) {
        const float step = button_->ButtonSize()[1] + CHOICE_GAP;
        float y = (h - (step * std::ssize(TEXT_LIST) - CHOICE_GAP)) / 2;
        for (int choice = 0; choice < CHOICE_COUNT; ++choice, y += step) {
            button_->Draw(g, w / 2, y, UIButton::Click(0, choice).Margin(5, 5, 10, 5).Mark(), choice, ANCHOR_CENTER);
        }
    };
    const GameView& view = GameView::GetInstance();
    const RectF window = SubForm::DrawBox(g, view.GameWidth / 2, view.GameHeight / 2, WINDOW_WIDTH, WINDOW_HEIGHT,
                                          drawChoices, ANCHOR_CENTER | ANCHOR_MIDDLE);
    if (ShopData::OpenDifficult()) DrawDifficulty(g, window);
}

void StartStage::DrawChoice(Graphics& g, float w, float h, int choice) const {
    const DeckManager& decks = User().deckManager_;
    const std::string caption = choice == DEPART && decks.list_.size() > 1
                                    ? SubForm::LT("セット <0>で出発", decks.focus_ + 1)
                                    : SubForm::LT(TEXT_LIST.at(choice));
    R::Window::Button().Draw(g, 0, 0, UIButton::Marker ? 1 : 0);
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, Lib::GetFontSize(g, 12, caption, w - GAP), caption, w / 2, h / 2 - 1,
                    ANCHOR_CENTER | ANCHOR_MIDDLE);
    if (choice == FORMATION && HasNewMember()) form_.DrawNew(g, 10, h / 2, ANCHOR_MIDDLE, 8, "NEW", true);
}

void StartStage::DrawDifficulty(Graphics& g, const RectF& window) {
    const int level = User().enemyAddLv_;
    const float x = GameView::GetInstance().GameWidth / 2;
    const float width = SELECTOR_WIDTH - 2 * (lrButton_->ButtonSize()[0] + GAP);
    const auto drawText = [&](const std::string& text, float textX, int anchor) {
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, SELECTOR_FONT_SIZE, text, textX, SELECTOR_HEIGHT / 2, anchor | ANCHOR_MIDDLE);
    };

    const auto drawChosen = [&](float w, float) {
        drawText(SubForm::LT("難易度") + " " + ToText(level) + "/" + ToText(UserData::EnemyAddLvMax()), GAP,
                 ANCHOR_LEFT);
        drawText(SubForm::LT("お金 +<0>%", level * MONEY_PERCENT_PER_LEVEL), w - GAP, ANCHOR_RIGHT);
    };
    const RectF box =
        SubForm::DrawBox(g, x, window.Y - GAP, width, SELECTOR_HEIGHT, drawChosen, ANCHOR_CENTER | ANCHOR_BOTTOM);
    const auto drawArrow = [&](int side, float arrowX, int anchor) {
        lrButton_->Draw(g, arrowX, box.Y + box.H / 2, UIButton::Click(0, side).Margin(10, 10, 10, 10), side,
                        anchor | ANCHOR_MIDDLE);
    };
    drawArrow(0, box.X - GAP, ANCHOR_RIGHT);
    drawArrow(1, box.Right() + GAP, ANCHOR_LEFT);

    const auto drawRecord = [&](float, float) {
        const int best = Xls::StageDataList()[stageId_].maxDifficult_.at(stageIndex_);
        drawText(SubForm::LT("クリア最高難易度") + " " + ToText(best), GAP, ANCHOR_LEFT);
    };
    SubForm::DrawBox(g, x, window.Bottom() + GAP, width, SELECTOR_HEIGHT, drawRecord, ANCHOR_CENTER);
}

}  // namespace kabbit::form
