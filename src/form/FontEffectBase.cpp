/*
 * Splits a title into characters, staggers their movement, measures their places in the text, and
 * draws the closing stripes of the boss band.
 */
#include "form/FontEffectBase.h"

#include "ext/util/LibString.h"
#include "form/SubForm.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/util/Utf8.h"

namespace kabbit::form {

FontEffectBase::FontEffectBase(std::string_view text) {
    const int length = Utf8::Length(text);
    for (int i = 0; i < length; ++i) {
        // The waits fall by 2 from one character to the next: three characters get 6, 4 and 2.
        list_.push_back({.text_ = std::string(Utf8::Substring(text, i, 1)), .wait_ = 2 * (length - i)});
    }
}

bool FontEffectBase::FontUpdate(int max) {
    bool done = true;
    for (Obj& obj : list_) {
        // While a character waits, the second half of the test is skipped and its frame_ stays
        // put. There is no early return, because each call must count for every character.
        if (--obj.wait_ > 0 || ++obj.frame_ < max) done = false;
    }
    return done;
}

bool FontEffectBase::InitTextLength(Graphics& g, int fontSize) {
    if (IsInit()) return true;
    g.PushFont(Lib::GetFont(g, fontSize));
    for (Obj& obj : list_) {
        obj.x_ = allW_;
        obj.w_ = static_cast<float>(g.StringWidth(obj.text_));
        allW_ += obj.w_;
    }
    g.PopFont();
    return false;
}

void DrawCloseEffect(Graphics& g, float x, float y, float w, float h, int frame, int frameMax, int color1, int color2) {
    constexpr float STRIPE = 20;
    const float length = Graph::Easing(0.0f, 2 * h, frameMax, frame, 100);
    for (int i = 0; i < static_cast<int>(w / STRIPE); ++i) {
        const float middle = x + 2 * STRIPE * i;
        const float side = i % 2 == 0 ? 1 : -1;
        g.SetColor(i % 2 == 0 ? color1 : color2);
        // With h at 40, an even stripe starts 40 above y and grows to a length of 80; an odd one
        // starts 40 below and grows to -80.
        SubForm::FillRhombus(g, middle + side * h, y - side * h, STRIPE, side * length);
    }
}

}  // namespace kabbit::form
