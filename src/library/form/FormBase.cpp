/*
 * Gives screens their access to the shared canvas, application data and view, and passes stack
 * requests on to the form manager. Init fills static pointers common to all forms, so they are
 * null until the first form has been initialised. Pop only marks the form; the manager removes it
 * later.
 */
#include "library/form/FormBase.h"

#include "ext/ui/UIButton.h"
#include "form/FormManager.h"
#include "library/util/Teardown.h"
#include "main/AppData.h"
#include "surface/GameView.h"

namespace kabbit::library::form {

FormBase::FormBase() : formMan_(&FormManager::GetInstance()) {}

bool FormBase::Init() {
    if (!canvas_) {
        // The hook nulls canvas_ again, so one hook is registered per run, not one per form.
        Teardown::Add([] {
            canvas_ = nullptr;
            apdat_ = nullptr;
            view_ = nullptr;
            UIButton::loopCounter_ = 0;
        });
    }
    canvas_ = &Canvas::GetInstance();
    apdat_ = &AppData::GetInstance();
    view_ = &GameView::GetInstance();
    return true;
}

bool FormBase::Push(std::shared_ptr<FormBase> form) {
    return formMan_->Push(std::move(form));
}

bool FormBase::Pop() {
    baseState_ = BaseState::Finish;
    return true;
}

bool FormBase::IsTopForm() const {
    return formMan_->GetTopForm().get() == this;
}

bool FormBase::IsPushSelect() {
    if (!IsPushKeyPulse(Canvas::KEY_SELECT)) return false;
    GameView::ClearMarker();
    return true;
}

bool FormBase::IsPushKeyPulse(int keyId) {
    return Canvas::GetInstance().CheckKeyPulse(keyId);
}

bool FormBase::IsPushKeyState(int keyId) {
    return Canvas::GetInstance().CheckKeyState(keyId);
}

bool FormBase::IsPushKeyRepeat(int keyId) {
    return Canvas::GetInstance().CheckKeyRepeat(keyId);
}

void FormBase::CreateButton(std::shared_ptr<UIButton>& button, const SetButtonInfo& func) {
    button = std::make_shared<UIButton>();
    // The button is already stored when func runs, replacing whatever the caller held before.
    func(*button);
}

}  // namespace kabbit::library::form
