/*
 * Draws the passive pieces of the battle screen from the player, chip or menu entry passed in, and
 * keeps no state between calls. The counters and the food box share one helper for an amount, so a
 * full store and a fresh gain look the same in both. The boxed panels hand a lambda to
 * `Lib::DrawBox` and lay their text out from the width and height it receives. Nothing here
 * changes the game, so the functions can run in any order, except that later ones paint over
 * earlier ones.
 */
#include "form/battle/Panels.h"

#include "data/FighterModel.h"
#include "ext/util/LibRender.h"
#include "ext/util/LinkDraw.h"
#include "form/GameForm.h"
#include "game/Colors.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int TEXT_SIZE = 10;
constexpr float GAP = 4;

/// Right-aligned; yellow when the store is full, and lifted in the tick in which a building adds to it.
void DrawAmount(Graphics& g, const Point& point, float right, float y) {
    const Motion& digits = point.IsValueMax() ? R::Com::NumYellow() : R::Com::NumWhite();
    Lib::DrawNumF(g, digits, point.Value(), right, point.effect_ ? y - 2 : y, ANCHOR_RIGHT);
}

void DrawExplainTitle(Graphics& g, const MenuItem& menu, float x, float y) {
    // An entry without a unit, or a unit whose money ratio is zero or negative, shows its plain
    // name. The null test has to come first, because the ratio is read through the pointer.
    const FighterModel* unit = menu.UnitModel();
    if (!unit || unit->MoneyRatio() <= 0) {
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, TEXT_SIZE, menu.Name(), x, y, ANCHOR_MIDDLE);
        return;
    }
    const bool english = MyFormBase::En();
    const Motion& digits = R::Com::NumWhite();
    // The name, icon, times sign and ratio form one run, so a longer name pushes the rest to the
    // right. English names are set at size 8 instead of 10 and one lower.
    Lib::LinkDraw()
        .AddText(g, colors::WHITE, english ? 8 : TEXT_SIZE, unit->Name(), 0, english ? 1 : 0)
        .Add(GAP)
        .AddMotion(R::Com::Icon(), 0, 1, Point::MONEY, Motion::ALL_LAYERS, 0, 0.5f)
        .AddMotion(digits, 0, 2, Lib::GLYPH_TIMES)
        .AddNumF(digits, unit->MoneyRatio(), 0, 2, 0, 2)
        .Draw(g, x, y, TEXT_SIZE, ANCHOR_MIDDLE);
}

}  // namespace

void DrawCounters(Graphics& g, const PlayerData& player, int shift) {
    constexpr std::array SHOWN = {Point::MONEY, Point::WOOD, Point::STONE};
    for (std::size_t i = 0; i < SHOWN.size(); ++i) {
        // `SHOWN` and `GameForm::Layout` are matched by index: money takes place 0, wood 1 and
        // stone 2. Reordering one without the other puts an amount in the wrong place.
        const int x = GameForm::Layout[i].X + shift;
        Lib::DrawMotion(g, R::Com::IconMini(), x + 15, 0, SHOWN[i], Motion::ALL_LAYERS, ANCHOR_CENTER);
        DrawAmount(g, player.point_[SHOWN[i]], x + 24, 10);
    }
}

void DrawFoodBox(Graphics& g, const PlayerData& player) {
    MenuItem::DrawBox(g, 0, 0, colors::BLACK, true);
    Lib::DrawMotion(g, R::Com::Icon(), MenuItem::SIZE / 2.0f + 1, 0, Point::FOOD, Motion::ALL_LAYERS, ANCHOR_CENTER);
    DrawAmount(g, player.point_[Point::FOOD], 22, 17);
}

void DrawRemoveBalloon(Graphics& g, const PlayerData& player, const Chip& chip) {
    const Motion& balloon = R::Com::RemoveBalloon();
    // Each picture stays for 10 screen frames. With a balloon of 2 pictures, screen frame 25 gives
    // 25 / 10 % 2 = 0.
    const int frame = player.field_->ScreenFrame() / 10 % balloon.Length();
    Lib::DrawMotion(g, balloon, chip.DrawX(), chip.Y() - Chip::Height / 2.0f, frame, Motion::ALL_LAYERS, ANCHOR_CENTER);
    // Food equal to the cost is enough, so the price turns red only below it.
    const Motion& digits = player.Food() < GameForm::DestructCost ? R::Com::NumRed() : R::Com::NumWhite();
    Lib::DrawNumF(g, digits, GameForm::DestructCost, chip.DrawX(), chip.Y() - 2, ANCHOR_CENTER);
}

void DrawExplainPanel(Graphics& g, const MenuItem& menu) {
    constexpr float HEIGHT = 24;
    constexpr float MARGIN = 12;
    const auto content = [&](float w, float h) {
        g.SetColor(colors::BLACK, 128);
        g.FillRect(0, 0, w, h);
        DrawExplainTitle(g, menu, MARGIN, h / 4);
        const std::string text = menu.Explain();
        g.SetColor(colors::WHITE);
        Lib::DrawString(g, Lib::GetFontSize(g, TEXT_SIZE, text, w - 2 * MARGIN), text, MARGIN, h * 3 / 4,
                        ANCHOR_MIDDLE);
    };
    const Sprite& box = Field::Layout::Box(Field::Layout::ITEM_BOX);
    // The panel's bottom edge lies `GAP` above the item box, and its width is that of
    // `Field::SizeW` such boxes.
    Lib::DrawBox(g, box.X - MenuItem::SIZE, box.Y - GAP, Field::SizeW * box.W, HEIGHT, content, ANCHOR_BOTTOM);
}

void DrawScoreBox(Graphics& g, const PlayerData& player) {
    constexpr int HEIGHT = 7;
    Lib::LinkDraw run;
    // The run is put together before the box is drawn, because the box takes its width from the
    // text plus a gap on both sides. The number is the sum of two totals that the player keeps
    // apart.
    run.AddText(g, colors::WHITE, HEIGHT, "Score", 0, -0.5f)
        .Add(GAP)
        .AddNum(R::Com::NumWhite(), player.enemyTotalScore_ + player.enemyScore_);
    const auto content = [&](float w, float h) {
        g.SetColor(colors::BLACK, 64);
        g.FillRect(0, 0, w, h);
        run.Draw(g, w / 2, h / 2, h, ANCHOR_CENTER | ANCHOR_MIDDLE);
    };
    const Rect& area = player.field_->chipArea_;
    Lib::DrawBox(g, area.Right(), area.Bottom(), run.Width() + 2 * GAP, HEIGHT, content, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

void DrawScoreRow(Graphics& g, std::string_view label, int score, const Motion& digits, float left, float right,
                  int row) {
    constexpr int LINE_STEP = 10;
    // An entry takes two lines of 10. Row 0 has its label at 7 and its score at 17, row 1 at 27
    // and 37.
    const float y = 7 + 2 * LINE_STEP * row;
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, 9, label, left, y, ANCHOR_MIDDLE);
    Lib::DrawNum(g, digits, score, right, y + LINE_STEP, 0, ANCHOR_RIGHT | ANCHOR_MIDDLE);
}

}  // namespace kabbit::form
