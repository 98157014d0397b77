/*
 * Sets up the forms and the view, then passes updates and draws to the form manager. OnCreate must
 * run first, because it fills the pointers that OnUpdate and OnDraw use.
 */
#include "main/Main.h"

#include "cfg/Config.h"
#include "form/BootForm.h"
#include "form/FormManager.h"
#include "library/ui/ResourceManager.h"
#include "main/AppData.h"
#include "main/R.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "surface/GameView.h"

namespace kabbit::main {

void Main::OnCreate() {
    // Comes first because creating AppData also creates the boot form that is shown below.
    apdat_ = &AppData::GetInstance();
    formMan_ = &FormManager::GetInstance();
    formMan_->Init();
    formMan_->ChangeCurrentForm(apdat_->frmBoot_, false);

    view_ = &GameView::GetInstance();
    view_->Init();
    view_->SetBaseSize(Config::GAME_WIDTH, Config::GAME_HEIGHT);
    R::System::SetRes(std::make_shared<ResourceManager>(R::RES::FOLDER_LIST[R::RES::SYSTEM]));
}

void Main::OnUpdate() {
    Pace();
    formMan_->Update();
}

void Main::OnDraw() {
    formMan_->Draw();
}

// Zero means due at once, as before OnCreate or with fpsMax_ set.
std::int64_t Main::NextUpdateDue() const {
    return !formMan_ || formMan_->fpsMax_ ? 0 : oldTime_ + FRAME_MILLIS;
}

void Main::Pace() {
    platform::Clock& clock = platform::CurrentHost().GetClock();
    if (formMan_->fpsMax_) {
        oldTime_ = clock.MonotonicMillis() + FRAME_MILLIS;
        return;
    }
    // The host has normally slept until the update was due, which leaves nothing to wait for.
    while (clock.MonotonicMillis() - oldTime_ < FRAME_MILLIS) clock.Sleep(0);
    // Read after the wait, so lateness is not made up: an update at 1045 puts the next at 1075.
    oldTime_ = clock.MonotonicMillis();
}

}  // namespace kabbit::main
