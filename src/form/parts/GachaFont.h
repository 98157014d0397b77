#pragma once

#include "form/parts/BonusFont.h"

namespace kabbit::form {

/// The banner that announces a drawing's money bonus.
class GachaFont : public BonusFont {
public:
    /// `lv` is the row of `Fortune::BonusRate`.
    GachaFont(int lv, std::string_view text) : BonusFont(text), lv_(lv) {}

    void Draw(Graphics& g, float x, float y, float bw, float bh, int anchor);

private:
    void DrawBand(Graphics& g, float w, float h) const;

    int lv_;
};

}  // namespace kabbit::form
