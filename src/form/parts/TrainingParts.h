#pragma once

#include <string>

#include "Fwd.h"

// What the training room, the special training and the two level-up reports share.
namespace kabbit::form {

/// Where a row's texts start, right of the unit.
inline constexpr int UNIT_TEXT_LEFT = 40;
inline constexpr int UNIT_TEXT_SIZE = 11;

/// The unit at the left end of a `StandardList` row, and its name on the line `nameY`. Leaves the colour white.
void DrawUnitAndName(Graphics& g, const FighterModel& unit, float nameY);

/// The heading of a level-up report: its box grows, and then its text types out.
class ReturnTitle {
public:
    ReturnTitle();

    /// `skip` ends the current stage at once. True when the whole text stands.
    bool Update(bool skip);
    /// Draws the box centred on `x` and standing on `bottom`; `w` is its width when grown.
    void Draw(Graphics& g, float x, float bottom, int w, int h) const;

private:
    enum class Step { Growing, Typing, Done };

    std::string text_;
    Step step_ = Step::Growing;
    int frame_ = 0;
};

}  // namespace kabbit::form
