/*
 * Draws a balloon as a stretched body plus a separate tail frame, both from one motion. The text
 * version measures its text and passes the general one a callback that centres it in the box.
 */
#include "ext/game/Balloon.h"

#include "ext/util/LibString.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Language.h"
#include "main/R.h"

namespace kabbit::Balloon {
namespace {

constexpr float SCALE = 0.75f;
constexpr float TAIL_HEIGHT = 6;
constexpr int TAIL_FRAME = 3;
constexpr int FONT_SIZE = 7;
constexpr int TEXT_PADDING = 10;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(64, 64, 64);

}  // namespace

void Draw(Graphics& g, float x, float y, float w, Lib::FuncBox box) {
    const Motion& motion = R::Com::Balloon2();
    // The body's bottom edge ends up 6 above the given y, which leaves room for the tail.
    y -= TAIL_HEIGHT;
    Lib::DrawWide(g, motion, x, y, w, ANCHOR_CENTER | ANCHOR_BOTTOM, SCALE, 0, -1, box);
    Lib::DrawMotion(g, motion, x, y - 1, TAIL_FRAME, Motion::ALL_LAYERS, ANCHOR_CENTER, SCALE);
}

void Draw(Graphics& g, std::string_view text, float x, float y) {
    // Translated before measuring, so that the width fits the text really drawn.
    text = Language::TranslateView(text);
    Draw(g, x, y, Lib::StringWidth(g, FONT_SIZE, text) + TEXT_PADDING, [&](float w, float h) {
        g.SetColor(TEXT_COLOR);
        Lib::DrawString(g, FONT_SIZE, text, w / 2, h / 2, CENTRED);
    });
}

}  // namespace kabbit::Balloon
