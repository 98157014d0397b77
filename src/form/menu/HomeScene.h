#pragma once

#include <vector>

#include "ext/ui/UIButton.h"
#include "form/menu/MainStage.h"

namespace kabbit::form {

class MenuForm;

/// The middle of the main menu: a panel for each facility bought, with its timer and buttons, one shown at a time.
class HomeScene {
public:
    /// The buttons belong to `menu`, which is also the parent of the screens they open.
    explicit HomeScene(MenuForm& menu) : menu_(menu) {}

    /// Builds the panels and turns to the one of that `MainStage` type, or else to the first.
    void SetMainStage(int type);
    void Update();
    void Draw(Graphics& g, float x, float y, bool touchable);

private:
    void Press(int value);
    void DrawControls(Graphics& g, const MainStage& panel, bool touchable);
    void DrawTitle(Graphics& g, const MainStage& panel, bool touchable);

    MenuForm& menu_;
    std::vector<MainStage> mainStages_;
    int mainStageFocus_ = 0;
    ButtonPtr mainStageButton_;
    ButtonPtr LRButton_;
};

}  // namespace kabbit::form
