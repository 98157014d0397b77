#pragma once

#include "Fwd.h"
#include "library/form/FormManagerBase.h"

namespace kabbit::form {

/// The game's form stack, which plays the sound effects that a screen's update has queued.
class FormManager : public FormManagerBase {
public:
    static FormManager& GetInstance();

    void Updated() override;
};

}  // namespace kabbit::form
