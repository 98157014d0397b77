/*
 * Describes one picked entry in a small box, with a layout for fighters, one for buildings and one
 * for equipment. Draw paints the background and passes the entry to the drawer for its kind.
 * PageCount tests the kinds in the same order, so a new kind or page has to be added to both. The
 * drawers put a title on the upper line and the contents of the page on the lower one; the page
 * number is kept by the caller.
 */
#include "form/parts/FormationExplain.h"

#include <span>

#include "data/Ability.h"
#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "ext/util/LinkDraw.h"
#include "form/MyFormBase.h"
#include "form/parts/Current.h"
#include "form/parts/EquipGrid.h"
#include "form/parts/Prices.h"
#include "form/parts/StateChange.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/NumberText.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form::FormationExplain {
namespace {

constexpr int PAGE_TEXT = 0;
constexpr int PAGE_STATES = 1;
// A unit's third page, number 2, shows its abilities. It has no constant, since DrawUnit reaches
// it through its last else.
constexpr int UNIT_PAGES = 3;
constexpr int BUILDING_PAGES = 2;

constexpr int FONT_SIZE = 10;
constexpr int SMALL_FONT_SIZE = 9;
constexpr int MARGIN = 2;
constexpr int ABILITY_STEP = 12;
constexpr int STATES_LEFT = 18;
constexpr int UNLEARNED_TINT = Graphics::GetColorOfRGB(128, 128, 128);
constexpr int UNLEARNED_TEXT = Graphics::GetColorOfRGB(96, 96, 96);

// Titles are centred at a quarter of the height and this line at three quarters: with h at 40 they
// lie at 10 and 30.
float LowerLine(float h) {
    return h * 3 / 4;
}

// Decides for both the icons beside the title and the ability page, so the two can't disagree. The
// base level counts here, not the Lv() that the title shows.
bool ShowsAbilities(const FighterModel& unit) {
    return unit.baseLv_ >= Ability::OPEN_LV && ShopData::OpenTrainingSp();
}

void DrawAbilityIcon(Graphics& g, const FighterModel& unit, int slot, float x, float y) {
    // `abilityOpen_` must have an entry for every slot of `ability_`, as both are read with the
    // same index. An ability not yet learned is drawn grey instead of being left out.
    g.PushBlendColor(unit.abilityOpen_.at(slot) ? colors::WHITE : UNLEARNED_TINT);
    Xls::AbilityList()[unit.ability_[slot]].DrawIcon(g, x, y, ANCHOR_MIDDLE);
    g.PopBlendColor();
}

void DrawTitle(Graphics& g, std::string_view title, float h) {
    DrawLabel(g, FONT_SIZE, title, MARGIN, h / 4);
}

void DrawCornerNote(Graphics& g, std::string_view note, float w) {
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, SMALL_FONT_SIZE, note, w - MARGIN, MARGIN, ANCHOR_RIGHT);
}

void DrawText(Graphics& g, const UnitObj& entry, float w, float h) {
    g.SetColor(colors::WHITE);
    DrawFitted(g, FONT_SIZE, entry.Explain(), w - MARGIN, MARGIN, LowerLine(h));
}

void DrawTextPage(Graphics& g, const UnitObj& entry, float w, float h) {
    // Takes the count from the entry's record, so the entry must have one. Units and buildings
    // come through here; equipment doesn't.
    DrawCornerNote(g, Lib::Replace("<0>回設置", entry.AsRecord()->achieveCount_), w);
    DrawText(g, entry, w, h);
}

/// For a building the first value is its production, shown by the icon of its resource.
void DrawStates(Graphics& g, std::span<const float> values, const ChipModel* building, float w, float h) {
    // Spaced for four values. With w at 240 the step is 204 / 4 + 4 = 55, which puts the icons at
    // 18, 73, 128 and 183.
    const float step = (w - 2 * STATES_LEFT) / 4 + 4;
    for (int i = 0; i < std::ssize(values); ++i) {
        const float x = STATES_LEFT + step * i;
        // The index of a value is also the frame of its icon, so the order of GetLvValue has to
        // match the frames of StateIcon.
        const RectF icon = building && i == 0 ? Lib::DrawMotion(g, R::Com::Icon(), x, LowerLine(h), building->type_,
                                                                Motion::ALL_LAYERS, ANCHOR_MIDDLE, 0.75f)
                                              : Lib::DrawMotion(g, R::Com::StateIcon(), x, LowerLine(h), i,
                                                                Motion::ALL_LAYERS, ANCHOR_MIDDLE);
        // Placed from the right edge of the icon as drawn, so icons of different widths keep the
        // same gap to their number.
        Lib::DrawNumF(g, R::Com::NumWhite(), values[i], icon.Right() + 4, LowerLine(h), ANCHOR_MIDDLE, STATE_DECIMALS);
    }
}

void DrawUnitTitle(Graphics& g, const FighterModel& unit, float h) {
    constexpr int DIGIT_DROP = 2;
    const int size = MyFormBase::En() ? SMALL_FONT_SIZE : FONT_SIZE;
    // The parts are collected first and drawn in one go, because some of them are optional and
    // those behind must close up.
    Lib::LinkDraw row;
    row.AddMotion(R::Com::NumGreen(), 0, DIGIT_DROP, Lib::GLYPH_LV)
        .AddNum(R::Com::NumWhite(), Lib::FormatString(unit.Lv(), 2), 0, DIGIT_DROP)
        .Add(3)
        .AddText(g, colors::WHITE, size, unit.Name());
    if (unit.attributeType_ != FighterModel::Atttibute::TYPE_NONE) {
        const std::string attribute = FighterModel::ATTLIBUTE_LIST.at(unit.attributeType_);
        row.Add(2).AddText(g, colors::WHITE, size, "(" + attribute + ")");
    }
    if (const float ratio = unit.MoneyRatio(); ratio > 0) {
        AddSmallCoin(row.Add(2), 1)
            .AddMotion(R::Com::NumWhite(), 0, DIGIT_DROP, Lib::GLYPH_TIMES)
            .AddNumF(R::Com::NumWhite(), ratio, 0, DIGIT_DROP, 0, 2);
    }
    // The returned area tells where a title of any length ends. If that is at 100, the ability
    // icons stand at 103, 115, 127 and so on.
    const RectF drawn = row.Draw(g, MARGIN, MARGIN, FONT_SIZE);

    if (!ShowsAbilities(unit)) return;
    for (int slot = 0; slot < std::ssize(unit.ability_); ++slot) {
        DrawAbilityIcon(g, unit, slot, drawn.Right() + 3 + ABILITY_STEP * slot, h / 4);
    }
}

// Uses the corner in which the text page shows its count, which is why DrawUnit leaves it out on
// that page.
void DrawReach(Graphics& g, const FighterModel& unit, float w) {
    Lib::LinkDraw row;
    if (unit.IsAreaAttack()) row.AddText(g, colors::YELLOW, SMALL_FONT_SIZE, "範囲攻撃");
    if (unit.Range() > 0) {
        row.AddText(g, colors::WHITE, SMALL_FONT_SIZE, MyFormBase::LT("射程") + " " + ToText(unit.Range()));
    }
    row.Draw(g, w - MARGIN, MARGIN, SMALL_FONT_SIZE, ANCHOR_RIGHT, 4);
}

void DrawAbilities(Graphics& g, const FighterModel& unit, float w, float h) {
    const float y = LowerLine(h);
    if (!ShowsAbilities(unit)) {
        DrawLabel(g, FONT_SIZE, "基礎Lv20以上でアビリティ習得", w / 2, y, ANCHOR_CENTER);
        return;
    }
    constexpr int GAP = 3;
    std::string names;
    for (const int ability : unit.ability_) names += Xls::AbilityList()[ability].name_;
    // One size for all the names, chosen so that the joined text fits beside the icons and gaps.
    // With w at 240 and three abilities, 3 * 15 = 45 is taken off and 195 is left for the names.
    const int size = Lib::GetFontSize(g, SMALL_FONT_SIZE, names, w - (ABILITY_STEP + GAP) * std::ssize(unit.ability_));

    float x = MARGIN;
    for (int slot = 0; slot < std::ssize(unit.ability_); ++slot) {
        const std::string& name = Xls::AbilityList()[unit.ability_[slot]].name_;
        DrawAbilityIcon(g, unit, slot, x, y);
        g.SetColor(unit.abilityOpen_.at(slot) ? colors::WHITE : UNLEARNED_TEXT);
        Lib::DrawString(g, size, name, x + ABILITY_STEP, y, ANCHOR_MIDDLE);
        // Advances by the measured width at the chosen size, so the names follow each other
        // closely instead of standing in columns.
        x += ABILITY_STEP + Lib::StringWidth(g, size, name) + GAP;
    }
}

void DrawUnit(Graphics& g, const UnitObj& entry, int page, float w, float h) {
    const FighterModel& unit = *entry.AsFighter();
    DrawUnitTitle(g, unit, h);
    if (page == PAGE_TEXT) return DrawTextPage(g, entry, w, h);

    DrawReach(g, unit, w);
    if (page == PAGE_STATES) {
        // No building is passed, so the first value gets its icon from StateIcon like the others.
        DrawStates(g, unit.GetLvValue(unit.Lv()), nullptr, w, h);
    } else {
        DrawAbilities(g, unit, w, h);
    }
}

void DrawBuilding(Graphics& g, const UnitObj& entry, int page, float w, float h) {
    DrawTitle(g, entry.Name(), h);
    // Whatever page isn't the text page shows the states.
    if (page == PAGE_TEXT) return DrawTextPage(g, entry, w, h);

    const ChipModel& building = *entry.AsChip();
    DrawStates(g, building.GetLvValue(building.lv_), &building, w, h);
}

void DrawPiece(Graphics& g, const UnitObj& entry, float w, float h) {
    const EquipData& model = entry.AsEquip()->Model();
    DrawTitle(g, EquipTitle(model), h);
    // The player's total for this type and subtype, not the value of the piece alone. Pieces that
    // share both show the same total.
    const float total = User().equipEffect_.GetValue(model.type_, model.subType_);
    // Magic shows how often it was used in place of a total. Other equipment leaves the corner
    // blank while the total is zero.
    if (model.IsMagic()) {
        DrawCornerNote(g, Lib::Replace("<0>回使用", model.Magic()->achieveCount_), w);
    } else if (total > 0) {
        std::string note = Lib::Replace("合計 <0>%", ToFixedText(total, 2));
        // The total of a start bonus is shown as a plain number, so the percent sign of the
        // template goes.
        if (model.type_ == EquipData::TYPE_START_BONUS) std::erase(note, '%');
        DrawCornerNote(g, note, w);
    }
    DrawText(g, entry, w, h);
}

}  // namespace

int PageCount(const UnitObj* entry) {
    if (!entry) return 0;
    if (entry->AsFighter()) return UNIT_PAGES;
    return entry->AsChip() ? BUILDING_PAGES : 0;
}

void Draw(Graphics& g, const UnitObj* entry, int page, float w, float h) {
    // Painted before the null check, so a box without an entry is still filled.
    g.SetColor(24, 24, 24);
    g.FillRect(0, 0, w, h);
    if (!entry) return;

    if (entry->AsFighter()) {
        DrawUnit(g, *entry, page, w, h);
    } else if (entry->AsChip()) {
        DrawBuilding(g, *entry, page, w, h);
    } else if (entry->AsEquip()) {
        DrawPiece(g, *entry, w, h);
    }
}

}  // namespace kabbit::form::FormationExplain
