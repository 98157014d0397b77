/*
 * Sets texts in the menus, measuring the translated text first where a width limits it, and
 * formats short times.
 */
#include "form/parts/Texts.h"

#include "ext/util/LibString.h"
#include "game/Colors.h"
#include "library/util/Language.h"
#include "library/util/NumberText.h"

namespace kabbit::form {

void DrawLabel(Graphics& g, int size, std::string_view text, float x, float middle, int anchor) {
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, size, text, x, middle, anchor | ANCHOR_MIDDLE);
}

void DrawFitted(Graphics& g, int size, std::string_view text, float room, float x, float y, int anchor) {
    // The width is measured on the translation, as the untranslated text can be shorter or longer.
    Lib::DrawString(g, Lib::GetFontSize(g, size, Language::TranslateView(text), room), text, x, y, anchor);
}

void DrawWrapped(Graphics& g, int size, std::string_view text, float room, float x, float middle, int lineStep) {
    for (const std::string& line : Lib::GetTextBlock(g, size, Language::TranslateView(text), room)) {
        Lib::DrawString(g, size, line, x, middle, ANCHOR_MIDDLE);
        middle += lineStep;
    }
}

void DrawNewMark(Graphics& g, float x, float y, int anchor, int loopCounter) {
    constexpr int BLINK_FRAMES = 20;
    // Frames 0 to 19 show the mark, 20 to 39 hide it, and so on.
    if (loopCounter / BLINK_FRAMES % 2 != 0) return;
    g.SetColor(colors::YELLOW);
    Lib::DrawShadowString(g, 9, "New", x, y, anchor, colors::BLACK);
}

std::string MinutesText(int seconds) {
    // 125 seconds give 2 and 5, padded to "2:05".
    return ToText(seconds / 60) + ":" + Lib::FormatString(seconds % 60, 2, '0');
}

}  // namespace kabbit::form
