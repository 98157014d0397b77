/*
 * Keeps a child screen's slide in step with the menu entries, one Step after the other.
 */
#include "form/MenuForm.h"

#include "main/AppData.h"

namespace kabbit::form {

void MenuForm::MenuProcess(SubForm& form, const FuncMenuProcess& func) {
    switch (menuProcess_) {
    case Step::Closing:
        ++menuFrame_;
        // CloseMenu comes first in the test because it moves the entries and must run on each
        // frame. The count goes from -4 past 8, so this takes at least 13 frames.
        if (CloseMenu() && menuFrame_ > Menu::MAX) {
            menuProcess_ = Step::ChildRunning;
            menuFrame_ = Menu::MAX;
        }
        break;
    case Step::ChildRunning: func(); break;
    case Step::Reopening:
        --menuFrame_;
        if (OpenMenu() && menuFrame_ < 0) {
            menuProcess_ = Step::Closing;
            menuFrame_ = REST_FRAME;
            form.Pop();
        }
        break;
    }
}

void MenuForm::MenuCloseStart(bool newInit) {
    InitMenu();
    if (newInit) SetMenuNew();
    menuProcess_ = Step::Reopening;
    apdat_->SaveSystem();
}

}  // namespace kabbit::form
