#include <array>
#include <optional>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "form/parts/ListParts.h"
#include "form/parts/TrainingParts.h"
#include "form/parts/UseTrainingItem.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int CHOICE_BOX_WIDTH = 140;
/// The box is one button lower than this.
constexpr int CHOICE_BOX_HEIGHT = 100;
constexpr int CHOICE_GAP = 12;
constexpr int HINT_SIZE = 10;

enum Choice { CHOICE_NORMAL, CHOICE_SPECIAL };
constexpr std::array<std::string_view, 2> TrainingSelectList{"普通のトレーニング", "特別なトレーニング"};

/// The training room: sends units to train, and shortens the trainings that are running.
class TrainingScreen : public SubForm {
public:
    explicit TrainingScreen(MenuForm* parent) : SubForm(TYPE_TRAINING, parent) {
        SetProcess(&TrainingScreen::InitTraining, &TrainingScreen::ProTraining, &TrainingScreen::DrawTraining);
    }

private:
    enum class Step { Choice, List, Dialog };

    static UserData& User() { return *apdat_->user_; }
    static bool HaveStamina() { return User().stamina_.Value() > 0; }

    void InitTraining() {
        std::vector<FighterModel*> units;
        for (FighterModel& unit : Xls::FighterModelList()) {
            if (unit.open_) units.push_back(&unit);
        }
        if (std::ssize(units) < UNIT_ROWS_SHOWN) units.resize(UNIT_ROWS_SHOWN);
        CreateUnitList(*this, scrollList_, std::move(units))
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const FighterModel* unit) {
                const auto content = [&](float, float) {
                    if (unit) DrawRow(g, *unit, w, h);
                };
                DrawBox(g, 0, 0, w, h, content, ANCHOR_LEFT, isSelect);
            });
        CreateActionButton(backButton_, "戻る", [this](const UIButton::Value&) { TouchBack(); });
        processStep_ = ShopData::OpenTrainingSp() ? Step::Choice : Step::List;

        UIButton& choices = CreateButton(choiceButton_);
        choices.SetSize(R::Window::Button());
        choices.Render = [](Graphics& g, float w, float h, int choice) {
            DrawButtonFace(g, w, h, 10, TrainingSelectList.at(choice));
        };
        choices.TouchEvent = [this](const UIButton::Value& v) { Choose(v.o); };
    }

    void Choose(int choice) {
        if (choice == CHOICE_SPECIAL) {
            Push(TYPE_TRAINING_SP);
        } else {
            processStep_ = Step::List;
        }
    }

    void TouchBack() {
        if (processStep_ == Step::List && ShopData::OpenTrainingSp()) {
            processStep_ = Step::Choice;
        } else if (processStep_ != Step::Dialog) {
            Back();
        }
    }

    void ProTraining() {
        if (Ptr report = User().CheckLvupEnd()) {
            // Even from the choice box, so that the unit can be sent off again at once.
            ShowList();
            Push(std::move(report));
        } else if (processStep_ == Step::Dialog) {
            if (useTrainingItem_->Update()) ShowList();
        } else if (processStep_ == Step::List) {
            scrollList_->Update();
            if (FighterModel* unit = scrollList_->GetSelectItem(); IsPushSelect() && unit) Select(*unit);
        }
    }

    void ShowList() {
        useTrainingItem_.reset();
        processStep_ = Step::List;
    }

    void Select(FighterModel& unit) {
        if (unit.IsLvupActive()) {
            if (unit.LvUpTime() <= 0 || !(UseTrainingItem::HaveTrainingItem() || HaveStamina())) return;
            useTrainingItem_.emplace(unit, *this);
            processStep_ = Step::Dialog;
        } else if (!unit.IsBaseLvMax() && User().Money() >= unit.LvCost()) {
            User().SetMoney(User().Money() - unit.LvCost());
            unit.LvupStart();
            // The save needs the starting time, or a game closed in this room would not count the time away.
            unit.LvupUpdate(Lib::CurrentTimeMillis());
            // The save needs the starting time, or a player who quits now gains nothing while away.
            unit.LvupUpdate(Lib::CurrentTimeMillis());
            apdat_->PlaySe(R::Sound::SND_SE_PI4);
            apdat_->SaveSystem();
        }
    }

    void DrawTraining(Graphics& g) {
        if (processStep_ == Step::Choice) {
            DrawChoiceBox(g);
            return;
        }
        const RectF list = UnitListArea(*scrollList_, SlideX());
        DrawListTitle(g, list, UNIT_LIST_GAP, UNIT_LIST_TITLE_HEIGHT, "トレーニングルーム");
        DrawListRows(g, *scrollList_, list, processStep_ == Step::List);
        if (processStep_ == Step::List) {
            DrawButtonBelow(g, *backButton_, list, UNIT_LIST_GAP);
        } else {
            useTrainingItem_->Draw(g);
        }
    }

    void DrawChoiceBox(Graphics& g) {
        const auto choices = [&](float w, float h) {
            DrawChoices(g, *choiceButton_, std::ssize(TrainingSelectList), CHOICE_GAP, w, h);
        };
        const RectF box =
            DrawBox(g, view_->GameWidth / 2 + SlideX(), view_->GameHeight / 2, CHOICE_BOX_WIDTH,
                    CHOICE_BOX_HEIGHT - choiceButton_->ButtonSize()[1], choices, ANCHOR_CENTER | ANCHOR_MIDDLE);
        DrawButtonBelow(g, *backButton_, box, 3);
    }

    static void DrawRow(Graphics& g, const FighterModel& unit, float w, float h) {
        DrawUnitAndName(g, unit, h / 4);
        Lib::DrawString(g, UNIT_TEXT_SIZE, "Lv" + ToText(unit.baseLv_) + "/" + ToText(ShopData::StrengthMax()),
                        UNIT_TEXT_LEFT, h * 3 / 4 - 1, ANCHOR_MIDDLE);
        if (unit.IsBaseLvMax()) return;
        if (unit.IsLvupActive()) {
            const bool hinted = DrawShortenHint(g, w - 8, h / 4);
            Lib::DrawTime(g, unit.LvUpTime() / 1000, w - 8, hinted ? h * 3 / 4 : h / 2 + 1,
                          ANCHOR_RIGHT | ANCHOR_MIDDLE);
        } else {
            DrawPrice(g, unit.LvCost(), w - 8, h / 2);
        }
    }

    /// Says what the player could shorten a training with. False when there is nothing.
    static bool DrawShortenHint(Graphics& g, float right, float y) {
        constexpr int ANCHOR = ANCHOR_RIGHT | ANCHOR_MIDDLE;
        if (UseTrainingItem::HaveTrainingItem()) {
            Lib::DrawString(g, HINT_SIZE, "アイテムを使う", right, y, ANCHOR);
            return true;
        }
        if (!HaveStamina()) return false;
        const std::string hint = LT("スタミナを使う");
        Lib::DrawString(g, HINT_SIZE, hint, right, y, ANCHOR);
        Lib::DrawMotion(g, R::Com::Stamina(), right - Lib::StringWidth(g, HINT_SIZE, hint) - 1, y, 0,
                        Motion::ALL_LAYERS, ANCHOR, 0.5f);
        return true;
    }

    Step processStep_ = Step::List;
    std::optional<UseTrainingItem> useTrainingItem_;
    ButtonPtr backButton_;
    ButtonPtr choiceButton_;
    /// Null rows fill the view.
    ScrollListPtr<FighterModel*> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateTraining(MenuForm* parent) {
    return std::make_shared<TrainingScreen>(parent);
}

}  // namespace kabbit::form
