#pragma once

#include <functional>
#include <vector>

#include "Fwd.h"

namespace kabbit::form {

struct TalkText;

/// Teaches placing a unit in the first battle, with three talks that interrupt the play.
class Tutorial {
public:
    explicit Tutorial(GameForm& screen) : screen_(screen) {}

    /// Once per frame of play. When the last talk closes, the screen's `tutorial_` is cleared and the game saved.
    void Update();

    /// The arrow over the food box, drawn with the origin at the box's corner.
    void DrawFoodArrow(Graphics& g) const;
    /// The cursor that glides from a unit's slot to the cell in front of each enemy.
    void DrawMarks(Graphics& g) const;

private:
    enum class Step { AwaitEnemy, AwaitFood, PickSlot, ShowDrag };

    void Talk(std::vector<TalkText> pages, bool keepAnimating, std::function<void()> closed);

    GameForm& screen_;
    Step step_ = Step::AwaitEnemy;
    int wait_ = 0;
    int slotX_ = 0;  ///< The centre of the slot that the cursor starts from.
    int slotY_ = 0;
};

}  // namespace kabbit::form
