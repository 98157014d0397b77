/*
 * Lists the open achievements and pays out the selected one when its condition is met. The list
 * holds pointers to the goals, so a claim changes the goal itself and the row shows its new state
 * at the following draw. ProAchieve checks the selection, Claim raises tickets and level together
 * and saves, and a goal at its last level then leaves the list.
 */
#include "ext/ui/Toast.h"
#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/Goals.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int LEFT = 40;
constexpr int TITLE_TOP = 5;
constexpr int TITLE_WIDTH = 240;
constexpr int TITLE_HEIGHT = 20;
constexpr int LIST_TOP = 30;
constexpr int ROWS_IN_VIEW = 4;
constexpr int ROW_WIDTH = 234;
constexpr int ROW_HEIGHT = 28;
constexpr int ROW_STEP = 30;
constexpr int ROW_FONT_SIZE = 10;
constexpr int ROW_SIDE = 8;

void DrawGoal(Graphics& g, const AchieveBase& goal, float h) {
    const std::vector<std::string> lines = Lib::Split(goal.AchieveExplain(), "<br>", true, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One line sits in the middle; of two, with h at 28, the first is at 7 and the second at
        // 19.6.
        const float y = lines.size() == 1 ? h / 2 : i == 0 ? h / 4 : 0.7f * h;
        Lib::DrawString(g, ROW_FONT_SIZE, lines[i], ROW_SIDE, y, ANCHOR_MIDDLE);
    }
}

// The right end of a row has three states, tested in this order: all levels taken, a reward ready,
// or a count towards the target.
void DrawProgress(Graphics& g, const AchieveBase& goal, float w, float h) {
    constexpr int RIGHT = ANCHOR_RIGHT | ANCHOR_MIDDLE;
    if (goal.IsAchieveLvMax()) {
        g.DrawString("獲得済", w / 2, h / 2, CENTRED);
    } else if (goal.IsAchieveTermOk()) {
        g.SetColor(colors::YELLOW);
        Lib::DrawString(g, ROW_FONT_SIZE, "受取る", w - 4, h / 4, RIGHT);
        const Lib::NumArea reward =
            Lib::DrawNum(g, R::Com::NumWhite(), goal.AchieveGetValue(), w - ROW_SIDE, h * 3 / 4, 0, RIGHT);
        // The icon goes left of the number, whose width varies, so it needs the area that DrawNum
        // returned.
        Lib::DrawMotion(g, R::Com::Taiyaki(), reward.X - 4, h * 3 / 4, 0, Motion::ALL_LAYERS, RIGHT, 0.5f);
    } else {
        const std::string count = ToText(goal.AchieveCount()) + "/" + ToText(goal.AchieveValue());
        Lib::DrawString(g, ROW_FONT_SIZE, count, w - ROW_SIDE, h / 2, RIGHT);
    }
}

/// The achievements, which pay tickets one level at a time.
class AchieveScreen : public SubForm {
public:
    explicit AchieveScreen(MenuForm* parent) : SubForm(TYPE_ACHIEVE, parent) {
        SetProcess(&AchieveScreen::InitAchieve, &AchieveScreen::ProAchieve, &AchieveScreen::DrawAchieve);
    }

private:
    void InitAchieve() {
        CreateScrollList(scrollList_, OpenGoals(), ROWS_IN_VIEW, ROW_WIDTH, ROW_HEIGHT, ROW_STEP)
            .SetRenderScroll([](Graphics& g, int w, int h, int, bool isSelect, const AchieveBase* goal) {
                DrawRowBox(g, w, h, isSelect);
                // DrawProgress can leave the colour yellow, so each row sets white again.
                g.SetColor(colors::WHITE);
                DrawGoal(g, *goal, h);
                DrawProgress(g, *goal, w, h);
            });
        scrollList_->SetClipMargin(0, 0, 0, 1);
        CreateBackButton(button_);
    }

    void ProAchieve() {
        scrollList_->Update();
        AchieveBase* goal = scrollList_->GetSelectItem();
        if (IsPushSelect() && goal && goal->IsAchieveTermOk()) Claim(*goal);
    }

    void Claim(AchieveBase& goal) {
        // Refused before anything changes, so the reward can still be claimed later.
        if (User().IsTicketMax()) return Toast::Add("これ以上獲得出来ません");
        // The reward is read before the level rises, so the player gets the amount that the row
        // showed.
        User().SetTicket(User().Ticket() + goal.AchieveGetValue());
        ++goal.achieveLv_;
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        apdat_->SaveSystem();
        if (goal.IsAchieveLvMax()) {
            // Only the pointer is removed, so the goal itself stays valid; the index is then set
            // again because the list has become shorter.
            std::erase(scrollList_->list_, &goal);
            scrollList_->Set(scrollList_->Select());
        }
    }

    void DrawAchieve(Graphics& g) {
        // Everything up to PopOrigin slides along, so the positions below leave SlideX out.
        g.PushOrigin(LEFT + SlideX(), 0);
        const auto drawTitle = [&g](float w, float h) {
            DrawLabel(g, 12, "実績", 4, h / 2 - 1);
            DrawTicket(g, w, h);
        };
        DrawBox(g, TITLE_WIDTH / 2, TITLE_TOP, TITLE_WIDTH, TITLE_HEIGHT, drawTitle, ANCHOR_CENTER);
        const RectF area = scrollList_->GetListArea(0, LIST_TOP);
        DrawListRows(g, *scrollList_, area);
        DrawButtonBelow(g, *button_, area, 6);
        g.PopOrigin();
    }

    ScrollListPtr<AchieveBase*> scrollList_;
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateAchieve(MenuForm* parent) {
    return std::make_shared<AchieveScreen>(parent);
}

}  // namespace kabbit::form
