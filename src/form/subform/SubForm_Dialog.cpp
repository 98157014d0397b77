/*
 * Asks a question in a box in the middle of the screen, with two answer buttons below it. The text
 * is split into lines once, at construction, and both answers are kept in an array whose index
 * serves as button value, drawing position and key to the command. A given answer runs its
 * command, if it has one, and then closes the dialog.
 */
#include <array>
#include <utility>

#include "ext/util/Lib.h"
#include "form/SubForm.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BOX_WIDTH = 220;
constexpr int BOX_HEIGHT = 100;
constexpr int FONT_SIZE = 12;
constexpr int LINE_STEP = 18;
constexpr int BUTTON_GAP = 6;

/// A question with two answers. The first tap marks an answer and the second gives it.
class DialogScreen : public SubForm {
public:
    // The arguments come as yes, no but are stored the other way round, so that index 0 is the
    // left button.
    DialogScreen(std::string_view text, DialogCommand yes, DialogCommand no)
        : SubForm(TYPE_DIALOG),
          lines_(Lib::Split(text, "<br>", true, true)),
          dialogCommand_{std::move(no), std::move(yes)} {
        SetProcess(&DialogScreen::InitDialog, nullptr, &DialogScreen::DrawDialog);
    }

private:
    void InitDialog() {
        UIButton& button = CreateButton(button_);
        button.SetSize(R::Window::Button());
        button.Render = [this](Graphics& g, float w, float h, int choice) { DrawChoice(g, w, h, choice); };
        button.TouchEvent = [this](const UIButton::Value& v) { Choose(v.o); };
    }

    void Choose(int choice) {
        // An answer may come without an event, and then it just closes the dialog.
        if (const auto& event = dialogCommand_.at(choice).event_) event();
        Pop();
    }

    void DrawDialog(Graphics& g) {
        const RectF box = DrawBox(
            g, view_->GameWidth / 2, view_->GameHeight / 2, BOX_WIDTH, BOX_HEIGHT,
            [&](float w, float h) { DrawQuestion(g, w, h); }, ANCHOR_CENTER | ANCHOR_MIDDLE);
        for (int choice = 0; choice < std::ssize(dialogCommand_); ++choice) {
            const float x = box.X + box.W * (choice == 0 ? 0.25f : 0.75f);
            button_->Draw(g, x, box.Bottom() + BUTTON_GAP, UIButton::Click(choice).Margin(5, 5, 10, 5).Mark(), choice,
                          ANCHOR_CENTER);
        }
    }

    void DrawQuestion(Graphics& g, float w, float h) const {
        // The last line adds its font size, not a full step: two lines make 18 + 12 = 30, so in a
        // height of 100 the first starts at 35.
        const int blockHeight = LINE_STEP * (static_cast<int>(lines_.size()) - 1) + FONT_SIZE;
        float y = (h - blockHeight) / 2;
        g.SetColor(255, 255, 255);
        for (const std::string& line : lines_) {
            Lib::DrawString(g, FONT_SIZE, line, w / 2, y, ANCHOR_CENTER);
            y += LINE_STEP;
        }
    }

    void DrawChoice(Graphics& g, float w, float h, int choice) const {
        // Reading the marker also clears it, so the mark of this button does not carry over to the
        // next one drawn.
        R::Window::Button().Draw(g, 0, 0, std::exchange(UIButton::Marker, false) ? 1 : 0);
        g.SetColor(255, 255, 255);
        Lib::DrawString(g, 11, dialogCommand_.at(choice).text_, w / 2, h / 2 - 1, ANCHOR_CENTER | ANCHOR_MIDDLE);
    }

    std::vector<std::string> lines_;
    std::array<DialogCommand, 2> dialogCommand_;  ///< Left to right: no, yes.
    ButtonPtr button_;
};

}  // namespace

SubForm::Ptr SubForm::CreateDialog(std::string_view text, DialogCommand yes, DialogCommand no) {
    return std::make_shared<DialogScreen>(text, std::move(yes), std::move(no));
}

}  // namespace kabbit::form
