#pragma once

#include "Fwd.h"
#include "library/form/FormManagerBase.h"

namespace kabbit::form {

/// The game's form stack, which plays the sound effects that a screen's update has queued.
class FormManager : public FormManagerBase {
public:
    static FormManager& GetInstance();

    void Updated() override;
    /// Not while the game loads: the dialog needs pictures and settings that the loading thread is still replacing.
    bool CanAskToQuit() const override;
};

}  // namespace kabbit::form
