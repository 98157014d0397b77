#include <algorithm>

#include "ext/util/Lib.h"
#include "form/MyFormBase.h"

// The widget registries and the routing of touches. Handlers create and remove widgets while a registry is being
// walked, so the walks go by index and hold on to the widget they are calling.
namespace kabbit::form {

int MyFormBase::GetTouchId(std::vector<bool>& slots) {
    const auto slot = static_cast<int>(std::find(slots.begin(), slots.end(), false) - slots.begin());
    if (slot == std::ssize(slots)) slots.push_back(false);
    slots[slot] = true;
    return slot;
}

void MyFormBase::FreeTouchId(std::vector<bool>& slots, int slot) {
    if (Lib::CheckLength(slots, slot)) slots[slot] = false;
}

UIButton& MyFormBase::CreateButton(ScrollList& list, const SetButtonInfo& setUp) {
    return CreateButton(list.button_, setUp);
}

void MyFormBase::ManageButton(ButtonPtr button) {
    button->Init(*this);
    buttonManage_.push_back(std::move(button));
}

void MyFormBase::ReleaseButton(const ButtonPtr& button) {
    changeButton_ = true;
    // Only while it is still ours: by a second release, its slot may belong to another button.
    if (std::erase(buttonManage_, button) > 0) button->Dispose();
}

void MyFormBase::ResetButton() {
    for (const ButtonPtr& button : buttonManage_) button->Reset();
}

void MyFormBase::ReleaseScrollList(const std::shared_ptr<ScrollList>& list) {
    if (std::erase(scrollManage_, list) == 0) return;
    list->Dispose();
    RemoveButton(list->button_);
}

void MyFormBase::ScrollCameraUpdate() {
    for (const auto& list : scrollManage_) list->CameraUpdate();
}

void MyFormBase::ScrollEffectUpdate() {
    for (const auto& list : scrollManage_) list->EffectUpdate();
}

void MyFormBase::SlipScrollControl(int valueId, int add, bool horizontal, bool press) {
    for (const auto& list : scrollManage_) {
        if (list->valueScroll_ == valueId) list->SlipScrollControl(add, horizontal, press);
    }
}

bool MyFormBase::OnTouchEvent(const TouchEvent& e) {
    FormBase::OnTouchEvent(e);
    ButtonTouchEvent(e);
    ScrollEvent(e);
    return true;
}

void MyFormBase::ButtonTouchEvent(const TouchEvent& e) {
    for (std::size_t i = 0; i < buttonManage_.size(); ++i) {
        const ButtonPtr button = buttonManage_[i];
        if (button->TouchId != e.component->id) continue;
        button->ButtonTouchEvent(e);
        if (std::exchange(changeButton_, false)) break;
    }
}

void MyFormBase::ScrollEvent(const TouchEvent& e) {
    // Only the list that owns the area reacts. Stopping there keeps a list that its handler creates in the same slot
    // from getting the event again.
    const auto owner = std::find_if(scrollManage_.begin(), scrollManage_.end(), [&](const auto& list) {
        return e.component->id == list->idCamera_ || e.component->id == list->idScrollChange_;
    });
    if (owner != scrollManage_.end()) std::shared_ptr(*owner)->OnTouchEvent(e);
}

int MyFormBase::GetTouchValue(int type, int /*value*/) {
    for (std::size_t i = 0; i < buttonManage_.size(); ++i) {
        const ButtonPtr button = buttonManage_[i];
        if (int answer = 0; button->GetTouchValue && button->GetTouchValue(type, answer)) return answer;
    }
    for (const auto& list : scrollManage_) {
        if (type != list->valueSelect_ && type != list->valueScroll_) continue;
        const int index = type == list->valueSelect_ ? list->Select() : list->ScrollValue();
        return list->div_ == 0 ? 0 : index / list->div_;
    }
    return 0;
}

bool MyFormBase::SetTouchValue(int type, int value) {
    for (std::size_t i = 0; i < buttonManage_.size(); ++i) {
        const ButtonPtr button = buttonManage_[i];
        if (button->SetTouchValue && button->SetTouchValue(type, value)) return true;
    }
    for (const auto& list : scrollManage_) {
        if (type == list->valueSelect_) {
            std::shared_ptr(list)->SetSelect(value);
            return true;
        }
        if (type == list->valueScroll_) {
            list->SetScrollValue(value);
            return true;
        }
    }
    return false;
}

}  // namespace kabbit::form
