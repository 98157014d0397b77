/*
 * Rounds a level's change to two decimals and draws it as a sign and digits.
 */
#include "form/parts/StateChange.h"

#include <cmath>

#include "data/UnitBaseData.h"
#include "ext/util/LibRender.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {

float StateChange(float now, float next) {
    // A step from 1.5 to 1.756 gives 25.6, which rounds to 26 and returns 0.26.
    return static_cast<float>(std::nearbyint((next - now) * 100.0) / 100);
}

float DrawStateChange(Graphics& g, int state, float change, float right, float y, int anchor) {
    const Motion& digits = state == UnitBaseData::STATE_COST ? R::Com::NumRed() : R::Com::NumGreen();
    // The digits show the size alone; the sign follows as a glyph that ends at their left edge.
    const float left = Lib::DrawNumF(g, digits, std::abs(change), right, y, ANCHOR_RIGHT | anchor, STATE_DECIMALS).X;
    Lib::DrawMotion(g, digits, left, y, change < 0 ? Lib::GLYPH_MINUS : Lib::GLYPH_PLUS, Motion::ALL_LAYERS,
                    ANCHOR_RIGHT | anchor);
    return left;
}

}  // namespace kabbit::form
