/*
 * Draws small building blocks for screens: framed boxes, a dimmer, a rhombus, a gauge, a currency
 * counter and a badge. DrawMoney puts icon, digits and gauge together and passes the fill level on
 * to DrawMater. DrawNew reads the form's frame counter, while the other methods work from their
 * arguments and the shared GameView and AppData instances.
 */
#include <array>

#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "form/SubForm.h"
#include "game/UserData.h"
#include "library/ui/Canvas.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int BLINK_FRAMES = 20;
constexpr int BADGE_OUTLINE = Graphics::GetColorOfRGB(255, 122, 0);
constexpr int COUNTER_DIGITS = 6;

}  // namespace

RectF SubForm::DrawBox(Graphics& g, float x, float y, float w, float h, Lib::FuncBox content, int anchor, bool isSelect,
                       bool isWhite) {
    // From here on x and y are the top left corner, which is why the content is later drawn with
    // ANCHOR_LEFT, whatever anchor came in.
    Lib::AnchorPosF(x, y, w, h, anchor);
    // An empty box never calls its content, yet the caller still gets the anchored position.
    if (w <= 0 || h <= 0) return {x, y, w, h};

    g.SetColor(96, 96, 96);
    g.FillRect(x + w - 1, y + 1, 1, h);
    g.FillRect(x + 1, y + h, w - 2, 1);

    g.SetColor(isWhite ? Graphics::GetColorOfRGB(255, 255, 255, 96) : Graphics::GetColorOfRGB(0, 0, 0));
    g.FillRect(x, y, w - 1, h);

    g.SetColor(isSelect ? Graphics::GetColorOfRGB(0, 255, 0) : Graphics::GetColorOfRGB(255, 255, 255));
    g.DrawRect(x, y, w - 2, h - 1);
    // A second outline one pixel further in makes the selected frame two pixels thick.
    if (isSelect) g.DrawRect(x + 1, y + 1, w - 4, h - 3);

    Lib::DrawBox(g, x, y, w, h, content, ANCHOR_LEFT);
    return {x, y, w + 2, h};
}

void SubForm::FillDark(Graphics& g, int alpha) {
    const GameView& view = GameView::GetInstance();
    const float w = view.ScreenWidth / view.Scale;
    const float h = view.ScreenHeight / view.Scale;
    // The game area sits in the middle of the screen, so the origin moves out by half the
    // difference: a game 240 wide on a screen 320 units wide starts at -40, and the dark also
    // covers the margins.
    g.PushOrigin((view.GameWidth - w) / 2, (view.GameHeight - h) / 2);
    g.SetColor(0, 0, 0, alpha);
    g.FillRect(0, 0, w, h);
    g.PopOrigin();
}

void SubForm::FillRhombus(Graphics& g, float x, float y, float size, float len) {
    static constexpr std::array INDEXS{0, 1, 3, 1, 2, 3};
    // The sign of len picks the side that is pulled out. With len = 30 the lower left edge moves
    // 30 left and 30 down, with len = -30 the upper right edge moves 30 right and 30 up, and the
    // opposite edge stays put.
    const float front = len > 0 ? 0 : len;
    const float back = len > 0 ? len : 0;
    // clang-format off
    const std::array<float, 12> vertex{
        x - front,        y + front,           0,
        x + size - front, y + size + front,    0,
        x - back,         y + 2 * size + back, 0,
        x - size - back,  y + size + back,     0};
    // clang-format on
    g.FillPolygon(vertex, INDEXS);
}

void SubForm::DrawMater(Graphics& g, float ratio, bool isMax, float x, float y, float w, float h, int anchor) {
    Lib::AnchorPosF(x, y, w, h, anchor);
    g.SetColor(0, 0, 0);
    g.FillRect(x, y, w, h);
    // A bar under one pixel is left out: with w = 30 a ratio of 0.03 gives 0.9 and draws no green.
    if (ToInt(ratio * w) > 0) {
        g.SetColor(0, 255, 0);
        g.FillRect(x, y, ratio * w, h);
    }
    if (isMax) {
        g.SetColor(255, 255, 0);
        Lib::DrawString(g, 8, "max", x + w / 2, y + h / 2 - 1, ANCHOR_CENTER | ANCHOR_MIDDLE);
    }
}

void SubForm::DrawMoney(Graphics& g, float w, float h, bool isTicket, const PointAnime* pAnim) {
    const int currency = isTicket ? UserData::POINT_TICKET : UserData::POINT_MONEY;
    // The user's own counter is looked up only when the caller passes none.
    const PointAnime& counter = pAnim ? *pAnim : AppData::GetInstance().user_->pointAnimes_.at(currency);
    const Motion& icon = isTicket ? R::Com::Taiyaki() : R::Com::Bank();
    const float right = w - 4;
    Lib::LinkDraw()
        .AddMotion(icon)
        .Add(2)
        .AddNum(R::Com::NumWhite(), Lib::FormatString(ToInt(counter.Point()), COUNTER_DIGITS), 0, 7)
        .Draw(g, right, h / 2, icon.GetBoundingRect(0).H, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    counter.DrawNum(g, right, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);

    const float ratio = counter.Point() / UserData::POINT_MAX[currency];
    DrawMater(g, ratio, ratio >= 1, right, h - 2, 30, 2, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

void SubForm::AddSelectArea(Graphics& g) {
    const GameView& view = GameView::GetInstance();
    GameView::AddTouch(g, GameView::ID_KEY_CLICK, 0, 0, view.GameWidth, view.GameHeight, {0, Canvas::KEY_SELECT});
}

void SubForm::DrawNew(Graphics& g, float x, float y, int anchor, int size, std::string_view text, bool blink) const {
    // Counts 0 to 19 show the badge and 20 to 39 hide it, so one blink takes 40 frames.
    if (blink && loopCounter_ / BLINK_FRAMES % 2 != 0) return;
    g.SetColor(255, 255, 255);
    Lib::DrawStringBold(g, size, text, x, y, BADGE_OUTLINE, anchor);
}

}  // namespace kabbit::form
