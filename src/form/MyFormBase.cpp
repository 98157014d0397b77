/*
 * Supplies what the game's screens share: the frame tick, the pair of arrows, action buttons and
 * small drawing helpers. Init creates the arrow button that DrawLRArrow uses, so it has to run
 * before any arrows are drawn. Update advances the counters and the scrolling and then the user
 * data, while Draw gives each button its own update. Pushing another form goes through the
 * overloads here, which reset the buttons before the stack changes.
 */
#include "form/MyFormBase.h"

#include <climits>

#include "ext/util/LibRender.h"
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "form/SubForm.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Canvas.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Language.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

using colors::WHITE;

/// The values of the two arrows, which are also their frames.
constexpr int LEFT_ARROW = 0;
constexpr int RIGHT_ARROW = 1;

constexpr int ACTION_FONT_SIZE = 11;
constexpr int ACTION_TITLE_PADDING = 4;

int NextFrame(int counter) {
    // Starts again at 0 before INT_MAX is reached, because overflowing a signed int is undefined.
    return counter >= INT_MAX - 1 ? 0 : counter + 1;
}

void DrawActionPlate(Graphics& g) {
    R::Window::Button().Draw(g, 0, 0, UIButton::Marker ? 1 : 0);
}

void DrawActionTitle(Graphics& g, float w, float h, std::string_view title) {
    // The size is fitted to the translated title, whose width can differ from that of the text
    // passed in.
    const int size = Lib::GetFontSize(g, ACTION_FONT_SIZE, Language::TranslateView(title), w - ACTION_TITLE_PADDING);
    g.SetColor(WHITE);
    Lib::DrawString(g, size, title, w / 2, h / 2 - 1, CENTRED);
}

}  // namespace

bool MyFormBase::Init() {
    FormBase::Init();
    // Init may run again on the same form; the arrows are then kept as they are.
    if (LRButton_) return true;

    UIButton& arrows = CreateButton(LRButton_);
    // Measured when drawn: the boot screen starts before the arrows are loaded.
    arrows.ButtonSize = [] {
        const RectF bounds = R::Com::PushArrow().GetBoundingRect(Motion::ALL_FRAMES);
        return std::array{bounds.W, bounds.H};
    };
    arrows.Render = [](Graphics& g, float, float, int o) {
        R::Com::PushArrow().Draw(g, 0, 0, o == LEFT_ARROW ? LEFT_ARROW : RIGHT_ARROW);
    };
    return true;
}

bool MyFormBase::Update() {
    FormBase::Update();
    loopCounter_ = NextFrame(loopCounter_);
    ButtonUpdate();
    ScrollCameraUpdate();

    AppData& app = AppData::GetInstance();
    // No screen may even look at the user data while the boot's loading thread is creating them.
    const bool loading = app.frmBoot_ && app.frmBoot_->IsLoading();
    // The boot form never updates the user data itself, even when it is not loading, and there may
    // be no user yet.
    if (!loading && !dynamic_cast<BootForm*>(this) && app.user_) app.user_->Update();
    app.ReleasePort();
    return true;
}

void MyFormBase::ButtonUpdate() {
    // This counter is static, so all buttons share it, unlike the form's own loopCounter_.
    UIButton::loopCounter_ = NextFrame(UIButton::loopCounter_);
}

void MyFormBase::Draw(Graphics& g) {
    FormBase::Draw(g);
    for (const ButtonPtr& button : buttonManage_) button->SystemUpdate();
}

UIButton& MyFormBase::CreateActionButton(ButtonPtr& button, const char* title, UIButton::FuncTouchEvent func) {
    UIButton& action = CreateButton(button);
    action.SetSize(R::Window::Button());
    // Without a callback the button closes the screen.
    action.TouchEvent = func ? std::move(func) : [this](const UIButton::Value&) { Pop(); };
    // Keeps its own copy of the title, because the renderer is called long after this function has
    // returned.
    action.Render = [text = std::string(title)](Graphics& g, float w, float h, int) {
        DrawActionPlate(g);
        DrawActionTitle(g, w, h, text);
    };
    return action;
}

UIButton& MyFormBase::CreateActionButton(ButtonPtr& button, FuncCreateActionButtonText funcTitle,
                                         UIButton::FuncTouchEvent func) {
    // This title stays only when there is no funcTitle; otherwise the renderer is replaced below.
    UIButton& action = CreateActionButton(button, "戻る", std::move(func));
    if (!funcTitle) return action;
    action.Render = [funcTitle = std::move(funcTitle)](Graphics& g, float w, float h, int o) {
        // First, because a callback that gives no title draws on the plate itself.
        DrawActionPlate(g);
        // The callback takes the value o before the size, unlike Render, which takes it last.
        if (const std::optional<std::string> title = funcTitle(g, o, w, h)) DrawActionTitle(g, w, h, *title);
    };
    return action;
}

void MyFormBase::DrawLRArrow(Graphics& g, float x, float y, float w, bool addTouch, bool through, bool repeat,
                             bool maxPriority, int margin, int marginLR) {
    // Without touch the arrows are not drawn at all, rather than shown disabled.
    if (!addTouch) return;

    const auto keyOf = [](int arrow) { return arrow == LEFT_ARROW ? Canvas::KEY_LEFT : Canvas::KEY_RIGHT; };
    const auto drawArrow = [&](int arrow, int other, float arrowX, int left, int right) {
        std::optional<UIButton::TouchCommand> command =
            repeat ? UIButton::KeyRepeat(keyOf(arrow), arrow) : UIButton::KeyClick(keyOf(arrow), arrow);
        // Each arrow reaches further outwards than towards the other one. With a margin of 10 and
        // a marginLR of 4, the left arrow gets 34 on its left and 12 on its right, and the right
        // arrow 14 and 32.
        command->Margin(left, right, margin / 2 + 15, 10).Through(through).MaxPriority(maxPriority);
        // The two areas can overlap, and only one key may be held.
        if (repeat && GameView::GetInstance().CheckTouch(LRButton_->TouchId, keyOf(other), other)) command.reset();
        // An arrow whose command was dropped is still drawn, but takes no touch in this frame.
        LRButton_->Draw(g, arrowX, y - 1, command, arrow, ANCHOR_MIDDLE);
    };
    drawArrow(LEFT_ARROW, RIGHT_ARROW, x, margin + marginLR + 20, margin / 2 + marginLR / 2 + 5);
    drawArrow(RIGHT_ARROW, LEFT_ARROW, x + w - 2, margin / 2 + marginLR + 5, margin + marginLR / 2 + 20);
}

bool MyFormBase::Push(std::shared_ptr<FormBase> form) {
    ResetButton();
    return FormBase::Push(std::move(form));
}

bool MyFormBase::Push(int type) {
    // Goes through the overload above, so the buttons are reset here too.
    return Push(SubForm::Create(type));
}

bool MyFormBase::PushBack(std::shared_ptr<FormBase> next) {
    ResetButton();
    return formMan_->PushBack(*this, std::move(next));
}

std::string MyFormBase::LT(std::string_view text) {
    return Language::LT(text);
}

bool MyFormBase::Jp() {
    return Language::IsJapanese();
}

bool MyFormBase::En() {
    return Language::IsEnglish();
}

bool MyFormBase::ZhTW() {
    return Language::IsZhTW();
}

void MyFormBase::DrawTab(Graphics& g, std::string_view text, float x, float y, int w, int h, bool isSelect) {
    if (text.empty()) return;
    g.SetColor(isSelect ? WHITE : Graphics::GetColorOfRGB(44, 116, 221));
    // The added remainder rounds the middle up for an odd height: 13 gives 7.
    Lib::DrawString(g, 9, text, x + w / 2, y + h / 2 + h % 2, CENTRED);
}

void MyFormBase::DrawLongPush(Graphics& g, float x, float y, int anchor) {
    // The offsets below expect the top left corner of a 79 by 13 box; 39 and 6 are its middle,
    // rounded down.
    Lib::AnchorPosF(x, y, 79, 13, anchor);
    g.SetColor(0, 0, 0);
    g.FillRect(x - 0.5f, y - 0.5f, 78, 13.5f);
    g.SetColor(WHITE);
    Lib::DrawString(g, 8, "◎項目長押しで詳細", x + 39, y + 6, CENTRED);
}

void MyFormBase::FillSelect(Graphics& g, float x, float y, float w, float h, bool isSelect, bool maker) {
    if (!isSelect && !maker) return;
    // The maker colour wins when both flags are set.
    g.SetColor(maker ? Graphics::GetColorOfRGB(126, 206, 244) : Graphics::GetColorOfRGB(196, 238, 255));
    // Leaves a border of 2 on each side, hence the 4 taken off the width and height.
    g.FillRect(x + 2, y + 2, w - 4, h - 4);
}

}  // namespace kabbit::form
