/*
 * Draws the pause menu with its choices, an icon that resumes, the day, the scores and the
 * resources. There is no frame function: the buttons made in Init do the work through their touch
 * events. The number of a choice serves as the entry in the list, the argument of its button and
 * the index of its text. The layout is measured from one top line and packed closer when every
 * choice is on offer.
 */
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/GameForm.h"
#include "form/SubForm.h"
#include "form/battle/Panels.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/StageHeading.h"
#include "game/Colors.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

// The values index OptionList, so the order here and the order of the texts must change together.
enum Choice { RESUME, SETTINGS, PICTURE_BOOK, LEAVE };
constexpr std::array<std::string_view, 4> OptionList{"戻る", "設定", "図鑑", "タイトルへ"};

constexpr int BOX_WIDTH = 200;
constexpr int HEADER_HEIGHT = 20;
constexpr int RESOURCES_HEIGHT = 36;
constexpr int CHOICE_GAP = 12;
constexpr int TIGHT_CHOICE_GAP = 8;
constexpr int SCORE_X = 4;
constexpr int SCORE_WIDTH = 72;
constexpr int SCORE_HEIGHT = 62;
constexpr int TOGGLE_HEIGHT = 14;
constexpr int ICON_SIZE = 24;

void DrawChoice(Graphics& g, float w, float h, int choice) {
    DrawButtonFace(g, w, h, 12, OptionList.at(choice), 2);
}

void DrawToggle(Graphics& g, float w, float h, int) {
    const Motion& plate = R::Window::Button();
    const Rect size = plate.GetBoundingRect(0);
    // The plate is stretched to the size of the button. At a width of 72, a plate 144 wide is
    // drawn at a scale of 0.5.
    Lib::DrawScaleMotion(g, plate, 0, 0, 0, Motion::ALL_LAYERS, ANCHOR_LEFT, w / size.W, h / size.H);
    const std::string state = Lib::LT(S::System::Int::ShowScore() == 1 ? "ON" : "OFF");
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, 8, Lib::LT("スコア表示") + " " + state, w / 2, h / 2 - 1, CENTRED);
}

void DrawHeader(Graphics& g, float w, float h) {
    constexpr int INSET = 8;
    const AppData& app = AppData::GetInstance();
    // The day counts from 0: day 0 of a stage with 10 days reads "Day 1/10".
    const std::string day =
        "Day " + ToText(S::Game::Int::Day() + 1) + "/" + ToText(app.Stage().days_.at(S::Game::Int::StageIndex()));
    g.SetColor(colors::WHITE);
    // Until difficulty is open, the day stands alone in the middle. After that it moves to the
    // left and leaves the right side to the difficulty.
    if (!ShopData::OpenDifficult()) return Lib::DrawString(g, day, w / 2, h / 2, CENTRED);

    Lib::DrawString(g, day, INSET, h / 2, ANCHOR_MIDDLE);
    Lib::DrawString(g, 11, DifficultyText(), w - INSET, R::Window::Button().GetBoundingRect(0).H / 2,
                    ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

void DrawScores(Graphics& g, float w, float h) {
    g.SetColor(0, 0, 0, 64);
    g.FillRect(0, 0, w, h);
    const int best = AppData::GetInstance().Stage().Score(S::Game::Int::StageIndex());
    DrawScoreRow(g, "Stage Hi Score", best, R::Com::NumBlue(), 2, w - 2, 0);
    DrawScoreRow(g, "Stage Score", Player().enemyTotalScore_, R::Com::NumBlue(), 2, w - 2, 1);
    DrawScoreRow(g, "Day Score", Player().enemyScore_, R::Com::NumBlue(), 2, w - 2, 2);
}

void DrawResources(Graphics& g, float w) {
    constexpr int CELL_GAP = 8;
    const int cells = static_cast<int>(Player().point_.size());
    // The spacing is a little narrower than an even share. With a width of 200 and 5 resources it
    // is 40 - 12 + 8 = 36, and the first center is (200 - 36 * 4) / 2 = 28. The last then falls on
    // 172, as far from the right edge as the first from the left.
    const float step = w / cells - 12 + CELL_GAP;
    float x = (w - step * (cells - 1)) / 2;
    for (const Point& resource : Player().point_) {
        Lib::DrawMotion(g, R::Com::IconMini(), x, 3, resource.type_, Motion::ALL_LAYERS, ANCHOR_CENTER);
        const Lib::NumArea capacity = Lib::DrawNumF(g, R::Com::NumYellow(), resource.ValueMax(), x, 25, ANCHOR_CENTER);
        // The current value stands above the capacity and ends at the same right edge, so the
        // capacity has to be drawn first to learn where that is.
        Lib::DrawNumF(g, R::Com::NumWhite(), resource.Value(), capacity.X + capacity.W, 17, ANCHOR_RIGHT);
        x += step;
    }
}

/// The pause menu. The battle stands still simply because it is not on top.
class OptionScreen : public SubForm {
public:
    OptionScreen() : SubForm(TYPE_OPTION) { SetProcess(&OptionScreen::InitOption, nullptr, &OptionScreen::DrawOption); }

private:
    void InitOption() {
        list_ = {RESUME, SETTINGS, PICTURE_BOOK, LEAVE};
        // Removing the entry also shortens the list, which DrawOption reads as a sign that the
        // wide spacing fits.
        if (!ShopData::OpenPicture()) std::erase(list_, PICTURE_BOOK);

        // A single button serves the whole list. It is drawn once for each choice and hands that
        // choice back when touched.
        CreateChoiceButton(*this, choiceButton_, DrawChoice, [this](int choice) { Choose(choice); });
        CreateButton(resumeButton_, [this](UIButton& button) {
            button.SetSize(ICON_SIZE, ICON_SIZE);
            button.Render = [](Graphics& g, float, float, int) { R::Com::OptionIcon().Draw(g, 0, 0); };
            button.TouchEvent = [this](const UIButton::Value&) { Choose(RESUME); };
        });
        CreateButton(scoreButton_, [](UIButton& button) {
            button.SetSize(SCORE_WIDTH, TOGGLE_HEIGHT);
            button.Render = DrawToggle;
            button.TouchEvent = [](const UIButton::Value&) {
                // Switches between 0 and 1: (0 + 1) % 2 is 1, and (1 + 1) % 2 is 0.
                S::System::Int::SetShowScore((S::System::Int::ShowScore() + 1) % 2);
            };
        });
    }

    void Choose(int choice) {
        switch (choice) {
        case RESUME: Pop(); break;
        case SETTINGS: Push(TYPE_CONFIG); break;
        case PICTURE_BOOK: Push(TYPE_PICTURE); break;
        case LEAVE: apdat_->frmGame_->LeaveForMainMenu(); break;
        }
    }

    void DrawOption(Graphics& g) {
        const bool tight = list_.size() == OptionList.size();
        const int choiceHeight = R::Window::Button().GetBoundingRect(0).H;
        // Space for three choices at the wide gap, even when there are four. With buttons 20 high
        // it is 3 * 32 = 96, and three choices take up 96 - 12 = 84 of it, which is the height
        // centered below.
        const int stack = 3 * (choiceHeight + CHOICE_GAP);
        const int top = (view_->GameHeight - (stack - CHOICE_GAP)) / 2 - (tight ? 13 : 9);
        const int middle = view_->GameWidth / 2;

        resumeButton_->Draw(g, GameForm::Layout.back().X + 30, 0, RoomyClick());
        DrawBox(
            g, middle, top - CHOICE_GAP, BOX_WIDTH, HEADER_HEIGHT, [&](float w, float h) { DrawHeader(g, w, h); },
            ANCHOR_CENTER | ANCHOR_BOTTOM);
        const RectF scores = Lib::DrawBox(g, SCORE_X, top - 4, SCORE_WIDTH, SCORE_HEIGHT,
                                          [&](float w, float h) { DrawScores(g, w, h); });
        scoreButton_->Draw(g, scores.X, scores.Bottom() + 4);

        // Four choices start 5 higher and stand closer. With buttons 20 high they take 4 * 20 + 3
        // * 8 = 104 and end at top + 99, short of the resources at top + 104. Three choices end at
        // top + 84, with the resources at top + 96.
        int y = tight ? top - 5 : top;
        for (const int choice : list_) {
            choiceButton_->Draw(g, middle, y, RoomyClick(choice).Mark(), choice, ANCHOR_CENTER);
            y += choiceHeight + (tight ? TIGHT_CHOICE_GAP : CHOICE_GAP);
        }
        DrawBox(
            g, middle, top + stack + (tight ? 8 : 0), BOX_WIDTH, RESOURCES_HEIGHT,
            [&](float w, float) { DrawResources(g, w); }, ANCHOR_CENTER);
    }

    // Filled in Init and not changed afterwards, so the layout stays the same while the menu is
    // open.
    std::vector<int> list_;  ///< The choices on offer.
    ButtonPtr choiceButton_;
    ButtonPtr resumeButton_;
    ButtonPtr scoreButton_;
};

}  // namespace

SubForm::Ptr SubForm::CreateOption() {
    return std::make_shared<OptionScreen>();
}

}  // namespace kabbit::form
