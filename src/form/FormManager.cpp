/*
 * Gives access to the one form stack of a run and tells when the quit dialog may open.
 */
#include "form/FormManager.h"

#include "form/BootForm.h"
#include "library/util/Teardown.h"
#include "main/AppData.h"

namespace kabbit::form {

FormManager& FormManager::GetInstance() {
    static PerRun<FormManager> instance_;
    return instance_.Get();
}

void FormManager::Updated() {
    AppData::GetInstance().PlaySeFinal();
}

bool FormManager::CanAskToQuit() const {
    const auto& boot = AppData::GetInstance().frmBoot_;
    if (!boot) return true;
    // A boot form still in Init is not loading yet but will be, so it refuses as well.
    const bool aboutToLoad = boot->IsTopForm() && boot->baseState_ == FormBase::BaseState::Init;
    return !aboutToLoad && !boot->IsLoading();
}

}  // namespace kabbit::form
