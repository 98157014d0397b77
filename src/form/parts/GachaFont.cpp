/*
 * Draws the banner for a money bonus: a band in the colour of the bonus, then the text over it.
 * The step and frame counters come from BonusFont.
 */
#include "form/parts/GachaFont.h"

#include "ext/util/LibRender.h"
#include "form/parts/Fortune.h"
#include "game/Colors.h"
#include "library/graph/Graph.h"

namespace kabbit::form {
namespace {

constexpr int FONT_SIZE = 20;
constexpr int BANNER_HEIGHT = 60;
constexpr int STRIPE_RIM = 5;
constexpr int CLOSE_FRAMES = 20;

}  // namespace

void GachaFont::Draw(Graphics& g, float x, float y, float bw, float bh, int anchor) {
    if (step_ == STEP_DONE) return;
    const auto band = [&](float w, float h) { DrawBand(g, w, h); };
    Lib::DrawBox(g, x, y, bw, BANNER_HEIGHT, band, anchor);
    // `allW_` is read below, so the text has to be measured first; until that succeeds the band
    // stands alone.
    if (!InitTextLength(g, FONT_SIZE)) return;

    Lib::AnchorPosF(x, y, allW_, FONT_SIZE, anchor);
    g.SetColor(colors::WHITE);
    DrawCharacters(g, FONT_SIZE, x, y, {x, y, bw, bh});
}

void GachaFont::DrawBand(Graphics& g, float w, float h) const {
    // Once the slide is over, the last frame is used and the band stays fully open.
    const int frame = step_ == STEP_SLIDE ? frame_ : CLOSE_FRAMES;
    g.PushClip(0, 0, w, h);
    DrawCloseEffect(g, 0, 0, w, h - 20, frame, CLOSE_FRAMES, Fortune::BonusRate.at(lv_).color, colors::WHITE);
    g.SetColor(colors::BLACK);
    g.FillRect(0, STRIPE_RIM, Graph::Easing(0, w, CLOSE_FRAMES, frame, Graph::EASE_OUT), h - 2 * STRIPE_RIM);
    g.PopClip();
}

}  // namespace kabbit::form
