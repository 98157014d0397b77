/*
 * Runs the stack of forms: each Update turns pointer and key input into events, updates the top
 * form, then starts new forms and removes finished ones. Pushing and popping only change the list
 * or a form's state, and Init and Finish are called at fixed points of Update. Draw paints the
 * running forms from the bottom up, then toasts and the bars around the game area. The view is
 * shared by both halves: drawing registers the touch areas that the next update's events use.
 */
#include "library/form/FormManagerBase.h"

#include <algorithm>
#include <stdexcept>

#include "cfg/Config.h"
#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "library/ui/Graphics.h"
#include "library/ui/MainBase.h"
#include "library/util/Numeric.h"
#include "library/util/Teardown.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "surface/GameView.h"

namespace kabbit::library::form {
namespace {

using BaseState = FormBase::BaseState;
using Button = TouchInput::Button;

/// On a touch screen a touch acts this many game pixels above the finger, which would otherwise hide it.
constexpr float FINGER_OFFSET = 10;

Button PointerButton(const platform::Input& input) {
    // While there is a touch, the mouse is ignored. A cancelled touch gives no button at all
    // instead of Up, so it does not count as a release.
    if (input.touch) {
        switch (input.touch->phase) {
        case platform::TouchPhase::Began: return Button::Down;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary: return Button::Move;
        case platform::TouchPhase::Ended: return Button::Up;
        case platform::TouchPhase::Cancelled: return Button::None;
        }
    }
    if (input.mouse.pressed) return Button::Down;
    if (input.mouse.held) return Button::Move;
    return input.mouse.released ? Button::Up : Button::None;
}

}  // namespace

FormManagerBase::FormManagerBase() : self_(std::make_shared<FormManagerBase*>(this)) {
    // The hook holds only a weak pointer, so it does nothing if the manager is gone before
    // teardown. Each form is held by `top` while it is popped, so it is destroyed only after the
    // list has let go of it.
    const auto dropForms = [weakSelf = std::weak_ptr(self_)] {
        const auto self = weakSelf.lock();
        if (!self) return;
        (*self)->endDialog_.reset();
        while (const auto top = (*self)->GetTopForm()) (*self)->forms_.pop_back();
    };
    Teardown::Add(dropForms, Teardown::Stage::Forms);
}

FormManagerBase::~FormManagerBase() = default;

void FormManagerBase::Init() {
    canvas_ = &Canvas::GetInstance();
    view_ = &GameView::GetInstance();
}

bool FormManagerBase::Push(std::shared_ptr<FormBase> form) {
    forms_.push_back(std::move(form));
    return true;
}

// Puts `next` directly beneath `now`: with A and B on the stack, PushBack(B, C) gives A, C, B, and
// B stays on top.
bool FormManagerBase::PushBack(const FormBase& now, std::shared_ptr<FormBase> next) {
    const auto place = std::find_if(forms_.begin(), forms_.end(), [&](const auto& form) { return form.get() == &now; });
    if (place == forms_.end()) throw std::logic_error("PushBack: the form is not on the stack");
    forms_.insert(place, std::move(next));
    return true;
}

bool FormManagerBase::ChangeCurrentForm(std::shared_ptr<FormBase> form, bool /*async*/) {
    // The form may already be on the stack. Taking it out first keeps it from being marked as
    // finished with the others or listed twice.
    std::erase(forms_, form);
    for (const auto& other : forms_) other->baseState_ = BaseState::Finish;
    view_->Clear();
    return Push(std::move(form));
}

void FormManagerBase::Update() {
    drawFlag_ = true;
    touchInput_ = ToGamePixels(SamplePointer());
    if (touchInput_.button_ == Button::None) canvas_->KeyUp();
    view_->ComponentEvent(touchInput_);
    canvas_->UpdateKeyState(true);
    const bool escape = platform::CurrentHost().GetInput()[platform::Key::Escape].held;
    // The key is tested as held, so without the endDialog_ check every tick of a long press would
    // push another dialog.
    if (escape && !endDialog_ && CanAskToQuit()) AskToQuit();
    UpdateTopForm();
    StartAndFinishForms();
}

/// In whole screen pixels from the corner of the game area.
TouchInput FormManagerBase::SamplePointer() {
    const platform::Input& input = platform::CurrentHost().GetInput();
    const int x = ToInt(input.touch ? input.touch->x : input.mouseX) - view_->X;
    const int y = ToInt(input.touch ? input.touch->y : input.mouseY) - view_->Y;
    switch (PointerButton(input)) {
    case Button::Down: mouseMove_ = {x, y}; return TouchInput::Down(x, y);
    case Button::Move: {
        // A move with no press before it has no last position and reports a distance of 0.
        // Otherwise a press at x 100 followed by a move to 104 gives 4.
        const auto [lastX, lastY] = mouseMove_.value_or(std::array{x, y});
        mouseMove_ = {x, y};
        return TouchInput::Move(x, y, x - lastX, y - lastY);
    }
    case Button::Up: mouseMove_.reset(); return TouchInput::Up(x, y);
    default: return TouchInput::Pos(x, y);
    }
}

TouchInput FormManagerBase::ToGamePixels(TouchInput input) const {
    // There is no scale before the first repaint, and nothing to touch either.
    if (view_->Scale > 0) {
        for (float* length : {&input.x, &input.y, &input.dx, &input.dy}) *length /= view_->Scale;
    }
    // Comes after the scaling because the offset is in game pixels: at scale 2 a touch at y 200
    // becomes 100, then 90. The distances moved are left alone.
    if (Config::IsTouchScreen()) input.y -= FINGER_OFFSET;
    return input;
}

void FormManagerBase::AskToQuit() {
    // Both answers drop the manager's pointer, which allows the question to be asked again.
    const auto stay = [this] { endDialog_.reset(); };
    const auto quit = [this] {
        endDialog_.reset();
        MainBase::Quit();
    };
    endDialog_ = SubForm::CreateDialog("終了しますか", {"はい", quit}, {"いいえ", stay});
    Push(endDialog_);
}

void FormManagerBase::UpdateTopForm() {
    const auto top = GetTopForm();
    if (!top) return;
    // A form pushed by another form's Init or Finish lands above the position StartAndFinishForms
    // has reached, so it is still unstarted here on the next update.
    if (top->baseState_ == BaseState::Init) {
        top->Init();
        top->baseState_ = BaseState::Update;
    }
    if (top->baseState_ != BaseState::Update) return;
    view_->DoEvent();
    // An event may just have popped this form, and a finished form must not update.
    if (top->baseState_ != BaseState::Update) return;
    PreUpdate();
    top->Update();
    Updated();
}

// Top down, so that a new screen starts before those it replaces finish. Init and Finish may change the stack.
void FormManagerBase::StartAndFinishForms() {
    for (std::size_t i = forms_.size(); i-- > 0;) {
        // Init or Finish may have shortened the stack by more than one form, leaving the index
        // past its end.
        if (i >= forms_.size()) continue;
        // The copy keeps the form alive while its own calls change the stack.
        const auto form = forms_[i];
        if (form->baseState_ != BaseState::Init && form->baseState_ != BaseState::Finish) continue;
        // Touch areas and keys are cleared at each change of screen, so that input meant for one
        // form does not reach another.
        view_->Clear();
        canvas_->KeyClear();
        if (form->baseState_ == BaseState::Init) {
            form->Init();
            form->baseState_ = BaseState::Update;
        } else {
            form->Finish();
            // Removed by value, since Finish may have shifted its position.
            std::erase(forms_, form);
        }
    }
}

void FormManagerBase::Draw() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    Graphics& g = *graphics_;
    const platform::Renderer& renderer = platform::CurrentHost().GetRenderer();
    const int width = renderer.ScreenWidth();
    const int height = renderer.ScreenHeight();
    g.InitRender(1, {0, 0, width, height});
    g.FillRect(0, 0, width, height);

    // Only the first draw after an update registers touch areas; further draws before the next
    // update just repaint.
    if (drawFlag_) view_->BeginTouchRegist();
    // Must come before BeginGamePass, which reads the scale and offsets from the view.
    view_->SetSize(width, height);
    // The size is read again on each round and the form is held by a copy, so a Draw that changes
    // the stack does not break the loop.
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        const auto form = forms_[i];
        if (form->baseState_ != BaseState::Update) continue;
        BeginGamePass();
        form->Draw(g);
    }
    BeginGamePass();
    Toast::Draw(g);
    DrawCover(g);

    if (drawFlag_) view_->EndTouchRegist();
    drawFlag_ = false;
}

void FormManagerBase::BeginGamePass() {
    graphics_->InitRender(view_->Scale, {view_->X, view_->Y, view_->RenderWidth, view_->RenderHeight});
}

void FormManagerBase::DrawCover(Graphics& g) {
    const float scale = view_->Scale;
    // Written this way round, the test also turns away a NaN scale before the divisions.
    if (!(scale > 0)) return;
    const float width = view_->ScreenWidth / scale;
    const float height = view_->ScreenHeight / scale;
    // A screen of 800 by 480 at scale 2 measures 400 by 240; with a game area of 320 by 240 that
    // leaves bars of 40 at the left and right and none above or below.
    const float barWidth = (width - view_->GameWidth) / 2;
    const float barHeight = (height - view_->GameHeight) / 2;

    // Moves the origin from the game area to the corner of the screen, from which the bars are
    // measured.
    g.SetOrigin(-view_->X / scale, -view_->Y / scale);
    g.SetColor(0, 0, 0, 255);
    if (barWidth > barHeight) {
        g.FillRect(0, 0, barWidth, height);
        g.FillRect(width - barWidth, 0, barWidth, height);
    } else {
        g.FillRect(0, 0, width, barHeight);
        g.FillRect(0, height - barHeight, width, barHeight);
    }
}

}  // namespace kabbit::library::form
