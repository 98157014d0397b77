/*
 * Sets up the menus' buttons, draws their faces and decides how far outside its edges a tap still
 * counts. A choice button is a single object whose value tells the choices apart: DrawChoiceBox
 * draws it once per value, and both the rendering and the tap receive that value. The face
 * functions draw from the button's own corner and read UIButton::Marker, so they belong inside a
 * Render callback.
 */
#include "form/parts/Buttons.h"

#include "form/SubForm.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int REACH = 5;
constexpr int TITLE_PADDING = 4;
constexpr int CHOICE_BOX_WIDTH = 140;
/// For three choices. With two the box is a button lower, and they stand further apart.
constexpr int CHOICE_BOX_HEIGHT = 100;
constexpr int CHOICE_GAP = 8;
constexpr int CHOICE_PAIR_GAP = 12;

}  // namespace

UIButton::TouchCommand RoomyClick(int value) {
    return UIButton::Click(0, value).Margin(REACH, REACH, 2 * REACH, REACH);
}

UIButton::TouchCommand ArrowClick(int side) {
    return UIButton::Click(0, side).Margin(2 * REACH, 2 * REACH, 2 * REACH, 2 * REACH);
}

void CreateChoiceButton(MyFormBase& form, ButtonPtr& button, UIButton::FuncRender render,
                        std::function<void(int value)> choose) {
    UIButton& choice = form.CreateButton(button);
    choice.SetSize(R::Window::Button());
    choice.Render = std::move(render);
    // The button keeps `choose` for as long as it lives, so whatever the function refers to must
    // last until the button is removed.
    choice.TouchEvent = [choose = std::move(choose)](const UIButton::Value& v) { choose(v.o); };
}

void DrawButtonFace(Graphics& g, float w, float h, int size, std::string_view title, int raise) {
    // The marked state selects picture 1 of the motion, the normal one picture 0.
    R::Window::Button().Draw(g, 0, 0, UIButton::Marker ? 1 : 0);
    g.SetColor(colors::WHITE);
    // The title is fitted to 4 less than the button's width, which leaves 2 free on each side.
    DrawFitted(g, size, title, w - TITLE_PADDING, w / 2, h / 2 - raise, CENTRED);
}

void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, int gap, int value, float share) {
    // The margin towards `above` is the gap itself, so the tap area fills the gap and goes no
    // further.
    DrawButtonBelow(g, button, above, gap, UIButton::Click(0, value).Margin(REACH, REACH, gap, REACH), share);
}

void DrawButtonBelow(Graphics& g, UIButton& button, const RectF& above, int gap, const UIButton::TouchCommand& command,
                     float share) {
    // The command's own value is also the one drawn, so the face and the tap cannot disagree. With
    // `above` at X 10 and 100 wide, a share of 0.25 puts the centre at 35.
    button.Draw(g, above.X + above.W * share, above.Bottom() + gap, command, command.value.num, ANCHOR_CENTER);
}

RectF DrawChoiceBox(Graphics& g, UIButton& button, int count, float slideX, bool isMark) {
    const bool isPair = count == 2;
    const float buttonHeight = button.ButtonSize()[1];
    const float gap = isPair ? CHOICE_PAIR_GAP : CHOICE_GAP;
    const auto choices = [&](float w, float h) {
        // The stack has one gap fewer than it has buttons, hence the gap taken off. Three buttons
        // of 24 with gaps of 8 make 32 * 3 - 8 = 88, and a height of 100 leaves 6 above them.
        const float top = (h - ((buttonHeight + gap) * count - gap)) / 2;
        for (int choice = 0; choice < count; ++choice) {
            // Margins overlap the next choice, which is safe only where a second tap has to confirm.
            const auto command = isMark ? RoomyClick(choice).Mark() : UIButton::Click(0, choice);
            button.Draw(g, w / 2, top + (buttonHeight + gap) * choice, command, choice, ANCHOR_CENTER);
        }
    };
    const GameView& view = GameView::GetInstance();
    // The returned rectangle lets callers place more around the box, as StartStage does with its
    // difficulty.
    return SubForm::DrawBox(g, view.GameWidth / 2 + slideX, view.GameHeight / 2, CHOICE_BOX_WIDTH,
                            CHOICE_BOX_HEIGHT - (isPair ? buttonHeight : 0), choices, CENTRED);
}

void DrawWideButton(Graphics& g, float w) {
    Lib::DrawWide(g, R::Window::Button2(), 0, 0, w, ANCHOR_LEFT, 1, UIButton::Marker ? 1 : 0);
    g.SetColor(colors::WHITE);
}

int WideButtonHeight() {
    // Taken from picture 0, so layouts follow the picture's size.
    return R::Window::Button2().GetBoundingRect(0).H;
}

}  // namespace kabbit::form
