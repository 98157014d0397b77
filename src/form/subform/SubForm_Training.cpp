/*
 * Lists the open units, starts paid trainings, and lets the player shorten running ones with items
 * or stamina. A step value selects between the choice box, the unit list and the shortening
 * dialog, and both updating and drawing follow it. The choice box appears only when special
 * training is open; otherwise the list comes first. Every update begins by asking the user data
 * for a finished training, whose report closes the dialog, returns to the list and is pushed on
 * top.
 */
#include <array>
#include <optional>

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Lists.h"
#include "form/parts/Prices.h"
#include "form/parts/TrainingParts.h"
#include "form/parts/UseTrainingItem.h"
#include "game/UserData.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int HINT_SIZE = 10;

// The values index TrainingSelectList, so both must keep the same order.
enum Choice { CHOICE_NORMAL, CHOICE_SPECIAL };
constexpr std::array<std::string_view, 2> TrainingSelectList{"普通のトレーニング", "特別なトレーニング"};

void DrawChoice(Graphics& g, float w, float h, int choice) {
    DrawButtonFace(g, w, h, 10, TrainingSelectList.at(choice));
}

/// The training room: sends units to train, and shortens the trainings that are running.
class TrainingScreen : public SubForm {
public:
    explicit TrainingScreen(MenuForm* parent) : SubForm(TYPE_TRAINING, parent) {
        SetProcess(&TrainingScreen::InitTraining, &TrainingScreen::ProTraining, &TrainingScreen::DrawTraining);
    }

private:
    enum class Step { Choice, List, Dialog };

    static bool HaveStamina() { return User().stamina_.Value() > 0; }

    void InitTraining() {
        std::vector<FighterModel*> units;
        // The list keeps pointers to these elements, so the models must stay in place while the
        // screen is open.
        for (FighterModel& unit : Xls::FighterModelList()) {
            if (unit.open_) units.push_back(&unit);
        }
        StandardList::CreatePadded(*this, scrollList_, std::move(units))
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const FighterModel* unit) {
                DrawRowBox(g, w, h, isSelect);
                // Filler rows are null and get only their box.
                if (unit) DrawRow(g, *unit, w, h);
            });
        CreateActionButton(backButton_, "戻る", [this](const UIButton::Value&) { TouchBack(); });
        // Without special training there is nothing to choose, so the list opens directly.
        processStep_ = ShopData::OpenTrainingSp() ? Step::Choice : Step::List;

        CreateChoiceButton(*this, choiceButton_, DrawChoice, [this](int choice) { Choose(choice); });
    }

    void Choose(int choice) {
        if (choice == CHOICE_SPECIAL) {
            // The step stays at Choice, so the choice box is there again when the special form
            // closes.
            Push(TYPE_TRAINING_SP);
        } else {
            processStep_ = Step::List;
        }
    }

    void TouchBack() {
        // From the list, back returns to the choice box if there is one. While the dialog is open
        // it does nothing, and otherwise it leaves the screen.
        if (processStep_ == Step::List && ShopData::OpenTrainingSp()) {
            processStep_ = Step::Choice;
        } else if (processStep_ != Step::Dialog) {
            Back();
        }
    }

    void ProTraining() {
        // Checked before the steps, since a training can end while any of them is showing. The
        // rest of the update is skipped in that case.
        if (Ptr report = User().CheckLvupEnd()) {
            // Even from the choice box, so that the unit can be sent off again at once.
            ShowList();
            Push(std::move(report));
        } else if (processStep_ == Step::Dialog) {
            // When Update returns true the dialog is done, and the list takes over.
            if (useTrainingItem_->Update()) ShowList();
        } else if (processStep_ == Step::List) {
            scrollList_->Update();
            if (FighterModel* unit = scrollList_->GetSelectItem(); IsPushSelect() && unit) Select(*unit);
        }
    }

    void ShowList() {
        // The dialog object and the step change together: the object exists exactly in
        // Step::Dialog, which lets ProTraining and DrawTraining dereference it unchecked.
        useTrainingItem_.reset();
        processStep_ = Step::List;
    }

    void Select(FighterModel& unit) {
        if (unit.IsLvupActive()) {
            // A training whose time has run out is left to CheckLvupEnd in a later update. Without
            // items or stamina the dialog would have nothing to offer.
            if (unit.LvUpTime() <= 0 || !(UseTrainingItem::HaveTrainingItem() || HaveStamina())) return;
            useTrainingItem_.emplace(unit, *this);
            processStep_ = Step::Dialog;
        } else if (!unit.IsBaseLvMax() && TryPay(unit.LvCost())) {
            // TryPay is the last condition, so a unit at its maximum level is not charged, and the
            // training starts only once the price is paid.
            unit.LvupStart();

            // The save needs the starting time, or a player who quits now gains nothing while away.
            unit.LvupUpdate(Lib::CurrentTimeMillis());
            apdat_->PlaySe(R::Sound::SND_SE_PI4);
            apdat_->SaveSystem();
        }
    }

    void DrawTraining(Graphics& g) {
        if (processStep_ == Step::Choice) {
            const RectF box = DrawChoiceBox(g, *choiceButton_, TrainingSelectList.size(), SlideX());
            // Returning here skips the list and the dialog, which belong to the other steps.
            return DrawButtonBelow(g, *backButton_, box, 3);
        }
        const RectF list = CentredListArea(*scrollList_, SlideX());
        DrawMoneyTitle(g, list, StandardList::GAP, StandardList::TITLE_HEIGHT, "トレーニングルーム");
        // The list stays visible behind the dialog but does not react to touch.
        DrawListRows(g, *scrollList_, list, {.isTouch = processStep_ == Step::List});
        if (processStep_ == Step::List) {
            DrawButtonBelow(g, *backButton_, list, StandardList::GAP);
        } else {
            // Choice has returned above and List is handled, so only Dialog is left and the object
            // is present.
            useTrainingItem_->Draw(g);
        }
    }

    static void DrawRow(Graphics& g, const FighterModel& unit, float w, float h) {
        DrawUnitAndName(g, unit, h / 4);
        Lib::DrawString(g, UNIT_TEXT_SIZE, "Lv" + ToText(unit.baseLv_) + "/" + ToText(ShopData::StrengthMax()),
                        UNIT_TEXT_LEFT, h * 3 / 4 - 1, ANCHOR_MIDDLE);
        // A unit at its maximum shows neither a time nor a price.
        if (unit.IsBaseLvMax()) return;
        if (unit.IsLvupActive()) {
            // The hint needs the upper half of the row, so the time moves to the lower half when
            // there is one: in a row 40 high it stands at 30 instead of 21. Dividing by 1000 turns
            // a remaining time of 90000 into 90.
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
        // Items are named first, so a player who has both items and stamina sees the item hint.
        if (UseTrainingItem::HaveTrainingItem()) {
            Lib::DrawString(g, HINT_SIZE, "アイテムを使う", right, y, ANCHOR);
            return true;
        }
        if (!HaveStamina()) return false;
        // Kept in a variable because the same text is measured below to place the icon.
        const std::string hint = LT("スタミナを使う");
        Lib::DrawString(g, HINT_SIZE, hint, right, y, ANCHOR);
        // The icon ends 1 to the left of the text: a right edge of 200 and a text 80 wide put it
        // at 119.
        Lib::DrawMotion(g, R::Com::Stamina(), right - Lib::StringWidth(g, HINT_SIZE, hint) - 1, y, 0,
                        Motion::ALL_LAYERS, ANCHOR, 0.5f);
        return true;
    }

    // InitTraining replaces this value according to whether special training is open.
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
