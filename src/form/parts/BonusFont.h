#pragma once

#include "form/FontEffectBase.h"
#include "library/type/Rect.h"

namespace kabbit::form {

/// The announcement of a bonus: it slides in from the left a character at a time, and rests for a moment.
class BonusFont : public FontEffectBase {
public:
    using FontEffectBase::FontEffectBase;

    /// False once it has played out.
    bool Update();

protected:
    enum Step { STEP_SLIDE, STEP_REST, STEP_DONE };

    /// Draws the measured text from its top left corner, in the current colour. The characters come from one width of
    /// `clip` away.
    void DrawCharacters(Graphics& g, int size, float x, float y, const RectF& clip) const;
};

}  // namespace kabbit::form
