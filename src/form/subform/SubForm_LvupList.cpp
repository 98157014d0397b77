/*
 * Reports the units whose training has ended, in one of two ways chosen by their number. A small
 * group gets a report screen for each unit, pushed one after another over this one. A larger group
 * gets one list that unrolls below a title, with a button that applies the level-ups together,
 * saves and closes. Init settles the way by keeping or changing the step, and both the frame work
 * and the drawing branch on that step.
 */
#include "data/FighterModel.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Lists.h"
#include "form/parts/TrainingParts.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

/// Up to this many units get a report each.
constexpr int SINGLE_REPORTS_MAX = 3;
constexpr int UNROLL_FRAMES = 24;

/// Welcomes back the units whose training is over. They level up only when the player has confirmed it.
class LvupListScreen : public SubForm {
public:
    explicit LvupListScreen(std::vector<FighterModel*> fighters)
        : SubForm(TYPE_LVUP_LIST), fighters_(std::move(fighters)) {
        SetProcess(&LvupListScreen::InitLvupList, &LvupListScreen::ProLvupList, &LvupListScreen::DrawLvupList);
    }

private:
    enum class Step { OneByOne, Title, Unrolling, Shown };

    void InitLvupList() {
        // With three units or fewer the step stays OneByOne, and neither the list nor the button
        // is created.
        if (std::ssize(fighters_) <= SINGLE_REPORTS_MAX) return;
        processStep_ = Step::Title;
        StandardList::Create(*this, scrollList_, fighters_)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool, const FighterModel* unit) {
                DrawRowBox(g, w, h);
                DrawRow(g, *unit, w, h);
            });
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) { ApplyAll(); });
    }

    void ApplyAll() {
        // The save follows the loop so that it holds the new state of every unit.
        for (FighterModel* unit : fighters_) unit->LvupEnd();
        apdat_->SaveSystem();
        Pop();
    }

    void ProLvupList() {
        const bool skip = IsPushSelect();
        switch (processStep_) {
        case Step::OneByOne: ReportNext(); break;
        case Step::Title:
            if (title_.Update(skip)) processStep_ = Step::Unrolling;
            break;
        case Step::Unrolling:
            // The count passes 24 on the 25th frame, after the list has reached its full height. A
            // push ends the unrolling at once.
            if (++frame_ > UNROLL_FRAMES || skip) {
                apdat_->PlaySe(R::Sound::SND_SE_MAGIC_3);
                processStep_ = Step::Shown;
            }
            break;
        case Step::Shown: scrollList_->Update(); break;
        }
    }

    // Takes one unit off per call. With two units, the first two calls push a report each, and the
    // third finds the vector empty and closes this screen.
    void ReportNext() {
        if (fighters_.empty()) {
            Pop();
            return;
        }
        Push(CreateUnitLvup(*fighters_.front()));
        fighters_.erase(fighters_.begin());
    }

    void DrawLvupList(Graphics& g) {
        // The list and the button are null in this step, so drawing must stop before they are
        // dereferenced.
        if (processStep_ == Step::OneByOne) return;
        AddSelectArea(g);
        RectF list = CentredListArea(*scrollList_);
        title_.Draw(g, list.X + list.W / 2, list.Y - StandardList::GAP, StandardList::ROW_WIDTH,
                    StandardList::TITLE_HEIGHT);

        if (processStep_ == Step::Unrolling) {
            // Only this local height changes, from 0 at frame 0 to the full height at frame 24.
            // The title above keeps its place.
            list.H = Graph::Easing(0, list.H, UNROLL_FRAMES, frame_, Graph::EASE_OUT);
            scrollList_->DrawList(g, list, false, false);
        } else if (processStep_ == Step::Shown) {
            DrawListRows(g, *scrollList_, list);
            DrawButtonBelow(g, *button_, list, StandardList::GAP);
        }
    }

    static void DrawRow(Graphics& g, const FighterModel& unit, float w, float h) {
        DrawUnitAndName(g, unit, h / 2);
        // The level-up is applied only by the button, so the new level is worked out here: a
        // baseLv_ of 7 reads "Lv7 → 8".
        Lib::DrawString(g, UNIT_TEXT_SIZE, "Lv" + ToText(unit.baseLv_) + " → " + ToText(unit.baseLv_ + 1), w - 8, h / 2,
                        ANCHOR_RIGHT | ANCHOR_MIDDLE);
    }

    std::vector<FighterModel*> fighters_;
    Step processStep_ = Step::OneByOne;
    int frame_ = 0;
    ReturnTitle title_;
    ButtonPtr button_;
    ScrollListPtr<FighterModel*> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateLvupList(std::vector<FighterModel*> list) {
    return std::make_shared<LvupListScreen>(std::move(list));
}

}  // namespace kabbit::form
