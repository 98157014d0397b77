/*
 * Draws a level-up target as a grid cell with its price, as a compact picture, or as a line of
 * what the next level changes. DrawFigure handles units and buildings and returns false for a
 * resource, which tells the caller to draw an icon instead. Gains come from comparing the values
 * of the current level with those of the next, without raising the target. Darkening works through
 * a pushed blend colour, popped before the level and price are drawn so that these keep their own
 * colours.
 */
#include "data/ChipModel.h"
#include "data/FighterModel.h"
#include "ext/util/LibMath.h"
#include "form/SubForm.h"
#include "form/parts/Current.h"
#include "form/parts/StateChange.h"
#include "form/parts/Texts.h"
#include "form/upgrade/LvupObject.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form::upgrade {
namespace {

constexpr int DARK = Graphics::GetColorOfRGB(48, 48, 48);
constexpr int BORDER = 2;
constexpr int BAR_HEIGHT = 11;
/// From the cell's bottom edge to that of its picture.
constexpr int FOOT = BORDER + BAR_HEIGHT;
constexpr int POPUP_RISE = 20;
constexpr int GAIN_X = 8;

/// What a state is now and, above that, how the next level changes it. Both end at `right`.
void DrawState(Graphics& g, int state, float now, float next, float right, float y) {
    const float change = StateChange(now, next);
    if (change != 0) DrawStateChange(g, state, change, right, y, ANCHOR_BOTTOM);
    // An unchanged value is centred on the line. Otherwise it hangs below the line, because the
    // change stands on top of it.
    const int anchor = ANCHOR_RIGHT | (change == 0 ? ANCHOR_MIDDLE : ANCHOR_TOP);
    Lib::DrawNumF(g, R::Com::NumWhite(), now, right, y + 1, anchor, STATE_DECIMALS);
}

void DrawUnitGain(Graphics& g, const FighterModel& unit, float w, float y) {
    const auto now = unit.GetLvValue(unit.Lv());
    const auto next = unit.GetLvValue(unit.Lv() + 1);
    // With four states and a width of 160, the step is 144 / 4 + 6 = 42. The states start at 8,
    // 50, 92 and 134, and the last value ends at 134 + 42 - 25 = 151, still inside the box.
    const float step = (w - 2 * GAIN_X) / now.size() + 6;
    for (int state = 0; state < std::ssize(now); ++state) {
        const float left = GAIN_X + state * step;
        Lib::DrawMotion(g, R::Com::StateIcon(), left, y, state, Motion::ALL_LAYERS, ANCHOR_MIDDLE);
        DrawState(g, state, now[state], next[state], left + step - 25, y);
    }
}

void DrawBuildingGain(Graphics& g, const ChipModel& building, float w, float y) {
    const auto now = building.GetLvValue(building.lv_);
    const auto next = building.GetLvValue(building.lv_ + 1);
    const float step = (w - 2 * GAIN_X) / now.size() + 8;
    for (int state = 0; state < std::ssize(now); ++state) {
        // A building's attack value is the amount it hands out, so it gets the icon of its
        // resource instead of the attack icon.
        const bool isYield = state == UnitBaseData::STATE_ATTACK;
        const float left = GAIN_X + state * step;
        Lib::DrawMotion(g, isYield ? R::Com::Icon() : R::Com::StateIcon(), left, y, isYield ? building.type_ : state,
                        Motion::ALL_LAYERS, ANCHOR_MIDDLE);
        DrawState(g, state, now[state], next[state], left + step - 35, y);
    }
}

void DrawCapacityGain(Graphics& g, const Point& resource, float y) {
    // Works on a copy, so that the preview doesn't raise the player's real capacity.
    Point raised = resource;
    ++raised.lv_;
    DrawLabel(g, 12, Lib::DecimalText(resource.ValueMax()) + " → " + Lib::DecimalText(raised.ValueMax()), GAIN_X, y);
}

}  // namespace

void LvupObject::DrawBlankCell(Graphics& g, float w, float h, bool marked) {
    SubForm::DrawBox(g, 0, 0, w + 1, h - 1, nullptr, ANCHOR_LEFT, marked);
    g.SetColor(96, 96, 96);
    // The grey area ends where the level bar begins: in a cell 50 high it covers y = 2 to 37, and
    // 37 is 50 - FOOT.
    g.FillRect(BORDER, BORDER, w - 2 * BORDER, h - BORDER - FOOT);
}

void LvupObject::DrawCell(Graphics& g, float w, float h, bool marked) const {
    DrawBlankCell(g, w, h, marked);
    const bool dark = !CheckLvUP();
    if (dark) g.PushBlendColor(DARK);
    if (!DrawFigure(g, w / 2, h - FOOT - 2)) {
        // A figure stands on its feet, but an icon is centred between the top border and the bar:
        // at 19.5 in a cell 50 high.
        Lib::DrawMotion(g, R::Com::Icon(), w / 2, (BORDER + h - FOOT) / 2, std::get<int>(obj_), Motion::ALL_LAYERS,
                        CENTRED, 1.5f);
    }
    if (dark) g.PopBlendColor();
    DrawLevelBar(g, BORDER, h - FOOT, w - 2 * BORDER - 1);

    for (const int age : lvupFrame_) {
        // Each popup's height follows from its own age, so level-ups some updates apart show as
        // separate popups.
        const int rise = Lib::Bezier(0, -POPUP_RISE, 0, LVUP_MAX, age);
        Lib::DrawMotion(g, R::Com::Lvup(), (w + 1) / 2, (h - 1) / 2 + rise, 0, Motion::ALL_LAYERS, CENTRED);
    }
}

void LvupObject::DrawLevelBar(Graphics& g, float x, float y, float w) const {
    // Integer division puts the middle 5 below the top of the bar.
    const float middle = y + BAR_HEIGHT / 2;
    Lib::DrawMotion(g, R::Com::NumGreen(), x, middle, Lib::GLYPH_LV, Motion::ALL_LAYERS, ANCHOR_MIDDLE);
    Lib::DrawNum(g, R::Com::NumWhite(), Lib::FormatString(Lv(), 2), x + 10, middle, 0, ANCHOR_MIDDLE);

    const Price price = Cost();
    // The same test darkens the picture, so red digits and a dark picture go together.
    const Motion& digits = CheckLvUP() ? R::Com::NumWhite() : R::Com::NumRed();
    // The digits are drawn first because their left edge, which depends on how many there are,
    // decides where the icon goes.
    const Lib::NumArea drawn = Lib::DrawNumF(g, digits, price.amount, x + w, middle, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    Lib::DrawMotion(g, R::Com::Icon(), drawn.X, middle, price.type, Motion::ALL_LAYERS, ANCHOR_RIGHT | ANCHOR_MIDDLE,
                    0.5f);
}

void LvupObject::Draw(Graphics& g, float x, float y, float w, float h, bool ng) const {
    if (ng) g.PushBlendColor(DARK);
    if (!DrawFigure(g, x + w / 2 - 3, y + h - FOOT)) R::Com::Icon().Draw(g, x + 4, y + 4, std::get<int>(obj_));
    if (ng) g.PopBlendColor();
    Lib::DrawMotion(g, R::Com::NumGreen(), x, y + h, Lib::GLYPH_LV, Motion::ALL_LAYERS, ANCHOR_BOTTOM);
    Lib::DrawNum(g, R::Com::NumWhite(), Lv(), x + w, y + h, 0, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

bool LvupObject::DrawFigure(Graphics& g, float x, float y) const {
    if (const auto* unit = std::get_if<FighterModel*>(&obj_)) (*unit)->DrawSample(g, x, y, 0, 1);
    if (const auto* building = std::get_if<ChipModel*>(&obj_)) (*building)->Draw(g, x, y, 1);
    // The target holds just one kind, so at most one of the two draws above has run, and neither
    // has for a resource.
    return !std::holds_alternative<int>(obj_);
}

void LvupObject::DrawGain(Graphics& g, float w, float y) const {
    if (const auto* unit = std::get_if<FighterModel*>(&obj_)) return DrawUnitGain(g, **unit, w, y);
    if (const auto* building = std::get_if<ChipModel*>(&obj_)) return DrawBuildingGain(g, **building, w, y);
    DrawCapacityGain(g, Player().point_.at(std::get<int>(obj_)), y);
}

}  // namespace kabbit::form::upgrade
