/*
 * Paints the shared pieces of the main menu: the moving background, the status bar, the rows of
 * the side list and the round buttons. Everything is computed from the arguments, with the counter
 * or frame number driving the movement, so no state is kept here. Shapes are built from rectangles
 * and discs, the shadow first and the white face over it. Menu ids choose both the name of a row
 * and its icon, which ties the tables to the order of `Menu`.
 */
#include "form/menu/MenuParts.h"

#include <array>

#include "data/StageData.h"
#include "ext/util/LinkDraw.h"
#include "form/MenuForm.h"
#include "form/menu/SavedGame.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/R.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int SQUARE = 40;
constexpr int FRAMES_PER_PIXEL = 4;

constexpr int BAR_WIDTH = 210;
constexpr int BAR_HEIGHT = 20;
constexpr int BAR_MIDDLE = BAR_HEIGHT / 2;

constexpr int ROW_PINK = Graphics::GetColorOfRGB(255, 112, 112);
constexpr int ROW_INK = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int LABEL_X = 4;
constexpr int LABEL_SIZE = 11;
constexpr int SAVED_GAME_SIZE = 8;
constexpr int BADGE_MAX = 99;

/// The entries' names by `Menu` id.
constexpr std::array<std::string_view, Menu::Photo> List{
    "ステージ選択", "コンテニュー", "ショップ", "実績", "クレジット",   "設定", "トレーニング",
    "お部屋",       "アイテムBox",  "鍛冶屋",   "大工", "コレクション", "図鑑", "戦闘ステータス"};

// `x` and `y` are the top left corner of the square around the circle, not its centre.
void FillCircle(Graphics& g, float x, float y, float diameter) {
    g.FillArc(x, y, diameter, diameter, 0, 360);
}

void DrawStamina(Graphics& g, const Stamina& stamina) {
    const Motion& icon = R::Com::Stamina();
    const Motion& digits = R::Com::NumWhite();
    // The digits move up to make room for the countdown.
    const float y = stamina.IsMax() ? 0 : -4;
    Lib::LinkDraw()
        .AddMotion(icon, 0, 0, 0, Motion::ALL_LAYERS, 2, 1, ANCHOR_MIDDLE)
        .AddNum(digits, ToInt(stamina.Value()), 0, y, ANCHOR_MIDDLE)
        .AddMotion(digits, 0, y, Lib::GLYPH_SLASH, Motion::ALL_LAYERS, 0, 1, ANCHOR_MIDDLE)
        .AddNum(digits, stamina.ValueMax(), 0, y, ANCHOR_MIDDLE)
        .Draw(g, 0, BAR_MIDDLE, 0);
    // A full stamina has nothing to wait for, so the countdown is left out and the digits stay in
    // the middle.
    if (!stamina.IsMax()) Lib::DrawTime(g, stamina.Sec(), 66, BAR_HEIGHT - 1, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

void DrawCurrency(Graphics& g, const UserData& user, int currency, const Motion& icon, float x) {
    // The number and the meter both come from the animated counter, so they move together while it
    // runs.
    const PointAnime& counter = user.pointAnimes_.at(currency);
    const float right = x + 62;
    Lib::DrawMotion(g, icon, x, BAR_MIDDLE, 0, Motion::ALL_LAYERS, ANCHOR_MIDDLE);
    Lib::DrawNum(g, R::Com::NumWhite(), ToInt(counter.Point()), right, BAR_MIDDLE, 0, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    counter.DrawNum(g, right, BAR_MIDDLE, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    // The share of this currency's maximum; from 1 upwards the meter is also told that it is full.
    const float ratio = counter.Point() / UserData::POINT_MAX[currency];
    SubForm::DrawMater(g, ratio, ratio >= 1, x + 26, 18, 37, 2, ANCHOR_BOTTOM);
}

// Square on the left and round on the right. With a width of 100 and a height of 20, the rectangle
// covers 0 to 90 and the disc 80 to 100, so the disc supplies the last 10.
void FillPill(Graphics& g, float offset, float w, float h) {
    g.FillRect(offset, offset, w - h / 2, h);
    FillCircle(g, offset + w - h, offset, h);
}

void DrawContinueLabel(Graphics& g, float room, float h, const SavedGame* saved) {
    // Without a saved game the second line says that there is no data, and `saved` must not be
    // read.
    if (!saved) {
        DrawFitted(g, LABEL_SIZE, List[Menu::Continue], room, LABEL_X, h / 4);
        g.SetColor(ROW_INK);
        DrawFitted(g, LABEL_SIZE, "データなし", room, LABEL_X, h * 3 / 4);
        return;
    }
    // Days and parts are stored from 0 and shown from 1, so a stored day 4 reads "Day 5". The last
    // day gets its own words instead of a number.
    const std::string day = saved->IsLastDay() ? "Last Day" : "Day " + std::to_string(saved->day + 1);
    DrawFitted(g, SAVED_GAME_SIZE, List[Menu::Continue], room, LABEL_X, 0, ANCHOR_TOP);
    g.SetColor(ROW_INK);
    DrawFitted(g, SAVED_GAME_SIZE, saved->stage.Name(), room, LABEL_X, h / 2);
    DrawFitted(g, SAVED_GAME_SIZE, "Stage " + std::to_string(saved->part + 1) + " " + day, room, LABEL_X, h,
               ANCHOR_BOTTOM);
}

void DrawCountBadge(Graphics& g, float x, int count) {
    constexpr int TOP = -10;
    const Motion& digits = R::Com::NumWhite();
    Lib::DrawMotion(g, R::Com::Balloon(), x, 6, 0, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_BOTTOM);
    // Up to 98 the number itself is shown. From 99 on the badge reads "99+", which keeps it within
    // two digits and a sign.
    if (count < BADGE_MAX) {
        Lib::DrawNum(g, digits, count, x - 1, TOP, 0, ANCHOR_CENTER);
    } else {
        Lib::LinkDraw()
            .AddNum(digits, BADGE_MAX)
            .AddMotion(digits, 0, 0, Lib::GLYPH_PLUS)
            .Draw(g, x, TOP, 0, ANCHOR_CENTER);
    }
}

}  // namespace

void DrawMenuBackground(Graphics& g, int counter) {
    const GameView& view = GameView::GetInstance();
    // Moves by 1 every 4 counts and falls back from 39 to 0 after 160. The jump can't be seen: the
    // pattern goes down and left, and the square one row down and one column left has the same sum
    // of row and column, hence the same colour.
    const int shift = counter / FRAMES_PER_PIXEL % SQUARE;
    // Starts one row above the screen, because the shift downwards would otherwise bare a strip at
    // the top. On the right, the column loop includes the shift in its test for the same reason.
    for (int row = -1; row * SQUARE < view.GameHeight; ++row) {
        for (int column = 0; column * SQUARE - shift < view.GameWidth; ++column) {
            const int pale = (row + column) % 2 == 0 ? 168 : 140;
            g.SetColor(255, pale, pale);
            g.FillRect(column * SQUARE - shift, row * SQUARE + shift, SQUARE, SQUARE);
        }
    }
}

void DrawStatusBar(Graphics& g, const UserData& user, int frame) {
    // At frame 0 the top is 2 - 22 = -20, which hides the bar of height 20 just above the screen;
    // it then slides down to 2.
    const int top = 2 - Graph::Easing(BAR_HEIGHT + 2, 0, Menu::MAX, frame, Graph::EASE_OUT);
    g.PushOrigin(GameView::GetInstance().GameWidth - BAR_WIDTH, top);
    // The fade takes half as long as the slide, so the bar is opaque before it comes to rest.
    g.PushAlpha(ToInt(255 * Graph::Easing(0.0f, 1.0f, Menu::MAX / 2, frame, Graph::EASE_OUT)));
    g.SetColor(0, 0, 0, 96);
    g.FillRect(0, 0, BAR_WIDTH, BAR_HEIGHT);
    // Rounds the left end with half a disc that begins 10 to the left of the origin, so the bar
    // reaches beyond `BAR_WIDTH` by that much.
    g.FillArc(-BAR_MIDDLE, 0, BAR_HEIGHT, BAR_HEIGHT, 180, 360);
    DrawStamina(g, user.stamina_);
    DrawCurrency(g, user, UserData::POINT_MONEY, R::Com::Bank(), 74);
    DrawCurrency(g, user, UserData::POINT_TICKET, R::Com::Taiyaki(), 144);
    // The alpha and the origin have to be taken off again in reverse order, or whatever is drawn
    // next would be moved and faded too.
    g.PopAlpha();
    g.PopOrigin();
}

void DrawMenuRow(Graphics& g, int menuId, float w, float h, const SavedGame* saved) {
    // Of all rows, only the one for continuing can be disabled, when there is no saved game. The
    // blend colour greys everything up to the matching pop at the end.
    const bool disabled = menuId == Menu::Continue && !saved;
    if (disabled) g.PushBlendColor(128, 128, 128);
    g.SetColor(ROW_PINK);
    FillPill(g, 1, w, h);
    g.SetColor(colors::WHITE);
    FillPill(g, 0, w, h);

    // Leaves the text a gap before the icon's disc. With a width of 100 and a height of 20 the
    // room is 77, so text from 4 ends by 81, and the disc starts at 82.
    const float room = w - h - LABEL_X + 1;
    g.SetColor(ROW_PINK);
    if (menuId == Menu::Continue) {
        DrawContinueLabel(g, room, h, saved);
    } else {
        // The name table ends before `Menu::Photo`, so `at` throws for that id and those above it.
        // The photo entry has an icon for the round button, but no row.
        DrawFitted(g, menuId == Menu::Training ? g.GetFont().GetHeight() : LABEL_SIZE, List.at(menuId), room, LABEL_X,
                   h / 2);
    }

    g.SetColor(255, 156, 156);
    FillCircle(g, w - h + 2, 2, h - 4);
    DrawMenuIcon(g, menuId, w - h / 2, h / 2);
    if (disabled) g.PopBlendColor();
}

void DrawUnderIcon(Graphics& g, int icon, int count) {
    constexpr float MIDDLE = ROUND_BUTTON_SIZE / 2;
    DrawButtonDisc(g, Graphics::GetColorOfRGB(255, 92, 92));
    switch (icon) {
    case UnderGacha: Lib::DrawMotion(g, R::Com::Gacha(), MIDDLE, MIDDLE, 0, Motion::ALL_LAYERS, CENTRED); break;
    case UnderMail: Lib::DrawMotion(g, R::Com::Mail(), MIDDLE, MIDDLE, 0, Motion::ALL_LAYERS, CENTRED); break;
    case UnderAchieve: DrawMenuIcon(g, Menu::Achieve, MIDDLE, MIDDLE); break;
    case UnderItem: DrawMenuIcon(g, Menu::ItemBox, MIDDLE, MIDDLE); break;
    case UnderPhoto: DrawMenuIcon(g, Menu::Photo, MIDDLE, MIDDLE); break;
    }
    // Drawn last to lie over the button. A count of zero or less shows no badge.
    if (count > 0) DrawCountBadge(g, MIDDLE, count);
}

// The shadow lies 1 to the right and below, and must come first, since the white disc covers all
// but its edge.
void DrawButtonDisc(Graphics& g, int shadow) {
    g.SetColor(shadow);
    FillCircle(g, 1, 1, ROUND_BUTTON_SIZE);
    g.SetColor(colors::WHITE);
    FillCircle(g, 0, 0, ROUND_BUTTON_SIZE);
}

void DrawMenuIcon(Graphics& g, int menuId, float x, float y) {
    const Motion& icons = R::Com::MainIcon();
    // An id past the last picture draws nothing, so a menu entry can exist without an icon.
    if (menuId < icons.Length()) Lib::DrawMotion(g, icons, x, y, menuId, Motion::ALL_LAYERS, CENTRED);
}

}  // namespace kabbit::form
