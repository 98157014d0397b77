#include "form/FormManager.h"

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

}  // namespace kabbit::form
