#pragma once

#include "form/FontEffectBase.h"

namespace kabbit::form {

/// The battle screen's titles: the start of a day, and the boss's warning.
class FontEffect : public FontEffectBase {
public:
    /// Frames each character moves.
    static constexpr int STEP_0_MAX = 12;

    FontEffect(std::string_view text, bool boss) : FontEffectBase(text), isBoss_(boss) {}

    /// False when the title has finished. It stands still until its first `Draw` has measured it.
    bool Update();
    void Draw(Graphics& g, float x, float y, int anchor);

private:
    void DrawDayBand(Graphics& g) const;
    void DrawBossBand(Graphics& g, float x, float y, int anchor) const;
    void DrawText(Graphics& g, float x, float y, int anchor) const;

    bool isBoss_;
};

}  // namespace kabbit::form
