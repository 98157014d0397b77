/*
 * Lists the locked ability slots of open units whose base level has reached Ability::OPEN_LV, and
 * sells them one at a time. The rows are built once, when the screen starts; each update then
 * looks for a press on a selected row, pays, opens the slot, saves and drops the row. The list
 * thus shrinks without being rebuilt. Rows point at the shared unit models, so a purchase changes
 * the unit itself and not a copy.
 */
#include "data/Ability.h"
#include "data/FighterModel.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/Prices.h"
#include "form/parts/TrainingParts.h"
#include "library/ui/Graphics.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

/// Sells the abilities of the units that have trained far enough.
class TrainingSpScreen : public SubForm {
public:
    TrainingSpScreen() : SubForm(TYPE_TRAINING_SP) {
        SetProcess(&TrainingSpScreen::InitTrainingSp, &TrainingSpScreen::ProTrainingSp,
                   &TrainingSpScreen::DrawTrainingSp);
    }

private:
    /// An ability slot that is still locked.
    struct Row {
        FighterModel* unit;
        int slot;

        // The slot holds an index into the ability table, so name, icon and cost are looked up
        // afresh on each call.
        const Ability& Taught() const { return Xls::AbilityList()[unit->ability_.at(slot)]; }
    };

    void InitTrainingSp() {
        std::vector<Row> rows;
        for (FighterModel& unit : Xls::FighterModelList()) {
            if (!unit.open_ || unit.baseLv_ < Ability::OPEN_LV) continue;
            for (int slot = 0; slot < std::ssize(unit.ability_); ++slot) {
                // A unit with three slots of which only the second is open gives two rows, for
                // slots 0 and 2.
                if (!unit.abilityOpen_.at(slot)) rows.push_back({&unit, slot});
            }
        }
        auto& list = StandardList::Create(*this, scrollList_, std::move(rows));
        list.emptyText_ = "Lv20以上のKabbitが対象です";
        list.SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const Row& row) {
            DrawRowBox(g, w, h, isSelect);
            DrawRow(g, row, w, h);
        });
        CreateBackButton(backButton_);
    }

    void ProTrainingSp() {
        scrollList_->Update();
        const Row* row = scrollList_->GetSelectItem();
        // TryPay stands last so that the short circuit keeps it from running without both a press
        // and a selected row.
        if (!IsPushSelect() || !row || !TryPay(row->Taught().cost_)) return;

        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        // The row lives inside the list, so it has to be used before the erase below destroys it.
        row->unit->abilityOpen_[row->slot] = true;
        apdat_->SaveSystem();

        const int index = scrollList_->Select();
        scrollList_->list_.erase(scrollList_->list_.begin() + index);
        // After the erase the same index names the row that followed the one just bought.
        scrollList_->Set(index);
    }

    void DrawTrainingSp(Graphics& g) {
        const RectF list = CentredListArea(*scrollList_);
        DrawMoneyTitle(g, list, StandardList::GAP, StandardList::TITLE_HEIGHT, "特別なトレーニング");
        if (scrollList_->Max() == 0) {
            // The empty list's white text would be lost on the menu's background.
            g.SetColor(0, 0, 0, 96);
            g.FillRect(list.X, list.Y, list.W, list.H);
        }
        DrawListRows(g, *scrollList_, list);
        DrawButtonBelow(g, *backButton_, list, StandardList::GAP);
    }

    static void DrawRow(Graphics& g, const Row& row, float w, float h) {
        const Ability& ability = row.Taught();
        // Two lines share the row, centred at a quarter and three quarters of its height: 10 and
        // 30 for a height of 40.
        DrawUnitAndName(g, *row.unit, h / 4);
        ability.DrawIcon(g, UNIT_TEXT_LEFT, h * 3 / 4, ANCHOR_MIDDLE);
        Lib::DrawString(g, UNIT_TEXT_SIZE, ability.name_, UNIT_TEXT_LEFT + 12, h * 3 / 4 - 1, ANCHOR_MIDDLE);
        DrawPrice(g, ability.cost_, w - 8, h / 2);
    }

    ButtonPtr backButton_;
    ScrollListPtr<Row> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateTrainingSp() {
    return std::make_shared<TrainingSpScreen>();
}

}  // namespace kabbit::form
