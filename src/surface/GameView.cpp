/*
 * Fits the game area into the screen and turns touches into key presses. Draw code registers areas
 * through the static AddTouch; each later event goes first to the top form, and only what that
 * form lets through becomes a value for the form and a key for the canvas. Init has to run before
 * the first event, and SetBaseSize before SetSize, which divides by the base size.
 */
#include "surface/GameView.h"

#include "form/FormManager.h"
#include "form/MyFormBase.h"
#include "library/ui/Graphics.h"
#include "library/util/Numeric.h"
#include "library/util/Teardown.h"

namespace kabbit::surface {

GameView& GameView::GetInstance() {
    static PerRun<GameView> instance;
    return instance.Get();
}

void GameView::Init() {
    formMan_ = &FormManager::GetInstance();
    canvas_ = &Canvas::GetInstance();
}

void GameView::SetBaseSize(int w, int h) {
    GameWidth = w;
    GameHeight = h;
}

void GameView::SetSize(int w, int h) {
    ScreenWidth = w;
    ScreenHeight = h;
    const float scaleX = static_cast<float>(w) / static_cast<float>(GameWidth);
    const float scaleY = static_cast<float>(h) / static_cast<float>(GameHeight);
    const bool fitsWidth = scaleX < scaleY;
    // The smaller factor wins, so the whole area stays visible. A 100x200 base on a 300x400 screen
    // has factors 3 and 2: the scale is 2, the area 200x400, and X is 50.
    Scale = fitsWidth ? scaleX : scaleY;
    RenderWidth = fitsWidth ? w : ToInt(Scale * GameWidth);
    RenderHeight = fitsWidth ? ToInt(Scale * GameHeight) : h;
    X = (w - RenderWidth) / 2;
    Y = (h - RenderHeight) / 2;
}

void GameView::AddTouch(Graphics& g, int id, float x, float y, float w, float h, const TouchComponent::Value& value,
                        const std::optional<TouchOption>& option) {
    GetInstance().AddTouch(id, x + g.OriginFX(), y + g.OriginFY(), w, h, value.id, value.num, value.o, option);
}

void GameView::OnTouchEvent(const TouchEvent& e) {
    const auto screen = std::dynamic_pointer_cast<MyFormBase>(formMan_->GetTopForm());
    if (screen && !screen->OnTouchEvent(e)) return;

    const TouchComponent& component = *e.component;
    if (component.id == ID_KEY_CLICK) {
        if (e.type == TouchEvent::CLICK) Click(component, component.value.num);
    } else if (component.id == ID_DRUG_CLICK) {
        if (e.type == TouchEvent::CLICK) Click(component, Canvas::KEY_SELECT);
        if (e.type == TouchEvent::DOWN) PassValue(component);
    }
}

void GameView::PassValue(const TouchComponent& component) {
    if (const auto top = formMan_->GetTopForm()) top->SetTouchValue(component.value.id, component.value.num);
}

void GameView::Click(const TouchComponent& component, int keyId) {
    PassValue(component);
    // The value is passed on even by the tap that only sets the marker. A further tap on the same
    // component finds its key stored and clicks.
    if (component.Check(TouchOption::FLAG_MARKER) && markComponentKey_ != component.Key()) {
        markComponentKey_ = component.Key();
    } else {
        canvas_->KeyClick(keyId);
    }
}

bool GameView::CheckMarker(int touchId, int valueId, int value) {
    return GetInstance().markComponentKey_ == TouchComponent::GetKey(touchId, valueId, value);
}

void GameView::ClearMarker() {
    GetInstance().markComponentKey_.reset();
}

}  // namespace kabbit::surface
