#pragma once

#include "form/FontEffectBase.h"

namespace kabbit::form {

/// The banner that announces a drawing's money bonus.
class GachaFont : public FontEffectBase {
public:
    /// `lv` is the row of `Fortune::BonusRate`.
    GachaFont(int lv, std::string_view text) : FontEffectBase(text), lv_(lv) {}

    /// False once the banner is done.
    bool Update();
    void Draw(Graphics& g, float x, float y, float bw, float bh, int anchor);

private:
    enum Step { STEP_SLIDE, STEP_HOLD, STEP_DONE };

    /// The frames that a character takes to slide in.
    static constexpr int STEP_0_MAX = 10;

    void DrawBand(Graphics& g, float w, float h) const;

    int lv_;
};

}  // namespace kabbit::form
