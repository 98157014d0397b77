/*
 * Answers what a command row slot holds, what it costs and whether it may be placed, and draws it.
 * The queries go through the shared entry in unit_, which is null for an empty slot, so each
 * accessor tests it first; the activity checks and the drawing build on those accessors. DrawMenu
 * paints the frame, then the entry clipped to it, then the cost or the piece's state on top. Food
 * and the free-cost timer are read from the current player on each call, so a slot keeps no copy
 * that could go stale.
 */
#include "game/MenuItem.h"

#include "data/ChipModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibString.h"
#include "form/GameForm.h"
#include "game/Colors.h"
#include "game/Equip.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

// The length of a row once its slot upgrades are all bought.
constexpr int FULL_ROW = 10;
constexpr int BLINK_FRAMES = 20;
constexpr int DARKENED = Graphics::GetColorOfRGB(48, 48, 48);

const PlayerData& Player() {
    return *AppData::GetInstance().player_;
}

}  // namespace

int MenuItem::GetMax(int type) {
    // Counts down from the full row by the levels still unbought. An upgrade with a top level of 3
    // that stands at 1 takes 2 away, which leaves 10 - 2 = 8 slots.
    int slots = FULL_ROW;
    for (const ShopData& upgrade : Xls::ShopDataList()) {
        if (upgrade.type_ == type) slots -= upgrade.LvMax() - upgrade.lv_;
    }
    return slots;
}

int MenuItem::UnitMax() {
    return GetMax(ShopData::UNIT_SLOT_UP);
}

int MenuItem::EquipMax() {
    return GetMax(ShopData::EQUIP_SLOT_UP);
}

int MenuItem::MaxLength() {
    return std::max(UnitMax(), EquipMax());
}

MenuItem::MenuItem(std::shared_ptr<UnitObj> unit, int x, int y) : unit_(std::move(unit)), rect_(x, y, SIZE, SIZE) {}

FighterModel* MenuItem::UnitModel() const {
    return unit_ ? unit_->AsFighter() : nullptr;
}

ChipModel* MenuItem::BuildModel() const {
    return unit_ ? unit_->AsChip() : nullptr;
}

// The returned pointer owns nothing, so it must not be kept beyond the life of the entry.
Equip* MenuItem::Piece() const {
    return unit_ ? unit_->AsEquip().get() : nullptr;
}

MagicData* MenuItem::Magic() const {
    return unit_ ? unit_->MagicModel() : nullptr;
}

bool MenuItem::IsActive() const {
    // Piece() is dereferenced unchecked here and in IsMagicActive, which relies on an entry with a
    // magic also being a piece of equipment.
    return unit_ && (!Magic() || Piece()->IsMagicEnable());
}

bool MenuItem::IsMagicActive() const {
    return Magic() && Piece()->IsMagicEnable();
}

// During the tutorial only fighters stay usable. An empty slot has no fighter either, so it counts
// as locked too.
bool MenuItem::IsLockedByTutorial() const {
    const GameForm* screen = AppData::GetInstance().frmGame_.get();
    return screen && screen->tutorial_ && !UnitModel();
}

bool MenuItem::IsSetEnable() const {
    if (!unit_ || IsLockedByTutorial()) return false;
    // A piece can be placed only for its charged magic, so one without a magic never can. Anything
    // else needs enough food, and a cost equal to the food still passes.
    return Piece() ? IsMagicActive() : Cost() <= Player().Food();
}

float MenuItem::Cost() const {
    // The whole && is the condition of the ?:, so an empty slot costs 0, and so does any entry
    // while costZeroTime_ is above 0.
    return unit_ && Player().auren_.costZeroTime_ <= 0 ? unit_->Cost() : 0;
}

std::string MenuItem::Name() const {
    return unit_ ? unit_->Name() : std::string();
}

std::string MenuItem::Explain() const {
    return unit_ ? unit_->Explain() : std::string();
}

void MenuItem::Update() {
    if (Equip* piece = Piece()) piece->MagicUpdate();
}

void MenuItem::DrawBox(Graphics& g, float x, float y, int color, bool isBlack, const UnitObj* unit) {
    const Motion& frame = R::Field::ItemBox();
    const Rect box = frame.GetBoundingRect(Motion::ALL_FRAMES);
    // One pixel is taken off each side to keep the fill within the border: a box 26 wide gives an
    // inside 24 wide.
    const RectF inside(x + box.X + 1, y + box.Y + 1, box.W - 2, box.H - 2);
    // A hair taller than the opening, so that no seam shows when the screen is scaled.
    g.SetColor(color);
    g.FillRect(inside.X, inside.Y - 0.1f, inside.W, inside.H + 0.2f);

    // The level rises from the bottom: a quarter charge in an inside 24 high fills the lowest 6.
    // It is drawn before the frame, which therefore stays on top.
    if (const MagicData* magic = unit ? unit->MagicModel() : nullptr; magic && !unit->AsEquip()->IsMagicEnable()) {
        const float charged = unit->AsEquip()->MagicRatio() * inside.H;
        g.SetColor(magic->color_, 255);
        g.FillRect(inside.X, inside.Bottom() - charged, inside.W, charged);
    }

    // Only the frame is darkened, since the fills are already drawn by now.
    if (isBlack) g.PushBlendColor(DARKENED);
    frame.Draw(g, x, y);
    if (isBlack) g.PopBlendColor();
}

void MenuItem::DrawReadyMark(Graphics& g, float x, float y) {
    // Integer division gives the blink: frames 0 to 19 show the mark, 20 to 39 hide it, 40 shows
    // it again.
    if (Player().field_->ScreenFrame() / BLINK_FRAMES % 2 != 0) return;
    g.SetColor(colors::YELLOW);
    Lib::DrawShadowString(g, 10, "OK", x, y, ANCHOR_CENTER, colors::BLACK);
}

void MenuItem::DrawMenu(Graphics& g, int ofsX, int ofsY) const {
    const float x = rect_.X + ofsX;
    const float y = rect_.Y + ofsY;
    const bool darkened = IsLockedByTutorial();
    DrawBox(g, x, y, colors::BLACK, darkened, unit_.get());
    // An empty slot still gets its frame, so the row keeps its shape.
    if (!unit_) return;

    // The clip keeps a large figure inside the border. It is popped before the numbers, which are
    // drawn up to the slot's edge.
    g.PushClip(x + 1, y + 1, SIZE - 2, SIZE - 2);
    if (darkened) g.PushBlendColor(DARKENED);
    Draw(g, x, y, 1);
    if (darkened) g.PopBlendColor();
    g.PopClip();

    if (const Equip* piece = Piece()) {
        DrawPieceState(g, *piece, x, y);
    } else if (!darkened) {
        // A locked slot hides its cost, while a piece shows its state even when locked.
        DrawCost(g, x, y);
    }
}

void MenuItem::DrawPieceState(Graphics& g, const Equip& piece, float x, float y) const {
    const float right = x + SIZE - 2;
    const float bottom = y + SIZE - 2;
    // A piece without a magic shows its level, a charged magic the blinking mark, and a charging
    // one its ratio.
    if (!Magic()) {
        Lib::DrawMotion(g, R::Com::NumGreen(), x + 2, bottom, Lib::GLYPH_LV, Motion::ALL_LAYERS, ANCHOR_BOTTOM);
        Lib::DrawNum(g, R::Com::NumWhite(), piece.lvo_.lv_, right, bottom, 0, ANCHOR_RIGHT | ANCHOR_BOTTOM);
    } else if (piece.IsMagicEnable()) {
        DrawReadyMark(g, x + SIZE / 2.0f, y);
    } else {
        Lib::DrawNumF(g, R::Com::NumWhite(), piece.MagicRatio(), right, bottom, ANCHOR_RIGHT | ANCHOR_BOTTOM, 2);
    }
}

void MenuItem::DrawCost(Graphics& g, float x, float y) const {
    const float cost = Cost();
    // The affordability test comes first, so red wins. With 5 food, a cost of 8 is red, 3 is white
    // and 0 is yellow.
    const Motion& digits = !IsSetEnable() ? R::Com::NumRed() : cost > 0 ? R::Com::NumWhite() : R::Com::NumYellow();
    // The shade keeps the digits apart from the pale figure behind them.
    const float height = digits.GetBoundingRect(0).H;
    g.SetColor(colors::BLACK, 150);
    g.FillRect(x + 1, y + SIZE - height, SIZE - 2, height - 1);
    Lib::DrawNumF(g, digits, cost, x + SIZE / 2.0f, y + SIZE, ANCHOR_CENTER | ANCHOR_BOTTOM);
}

void MenuItem::Draw(Graphics& g, float x, float y, float scale) const {
    const float centre = x + SIZE / 2.0f;
    // Buildings and fighters are anchored to the slot's lower edge, equipment to a point just
    // below its upper edge.
    if (const ChipModel* building = BuildModel()) building->Draw(g, centre, y + SIZE, scale);
    if (const FighterModel* unit = UnitModel()) unit->DrawSample(g, centre, y + SIZE, 0, scale);
    if (const Equip* piece = Piece()) piece->Model().Draw(g, centre, y + 2, ANCHOR_CENTER, scale);
}

}  // namespace kabbit::game
