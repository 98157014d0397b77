#pragma once

#include "Fwd.h"
#include "library/type/Rect.h"

namespace kabbit::form {

/// A newly hired unit leaps from its cell in the shop into a box, and shows its attack there.
class NewUnitEffect {
public:
    /// (x, y) is where the unit's feet start, in game coordinates.
    NewUnitEffect(const FighterModel& model, float x, float y) : model_(model), x_(x), y_(y) {}

    const FighterModel& Model() const { return model_; }
    /// The last pose has been held long enough to offer the way back.
    bool IsOver() const;

    void Update();
    /// Returns the box.
    RectF Draw(Graphics& g) const;

private:
    enum class Step { Flight, Attack, Hold };

    const Motion& Attack() const;
    void Start(Step step);
    void DrawCaptions(Graphics& g, float w, float h) const;
    void DrawUnit(Graphics& g, float targetX, float targetY) const;

    const FighterModel& model_;
    float x_;
    float y_;
    Step step_ = Step::Flight;
    int frame_ = 0;
};

}  // namespace kabbit::form
