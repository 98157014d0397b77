/*
 * Keeps a scrolling grid of equipment pieces: sorts and marks the player's pieces, takes picked
 * ones away, handles input and draws the cells with the boxes around them. CreateEquipGrid has to
 * run first, because it fills the grid pointer and installs the cell renderer through which the
 * pieces reach DrawEquipBox. After that UpdateEquipGrid takes a frame of input, and EquipGridArea
 * gives the rectangle from which the title and the explanation are placed. The state shared
 * between these steps lies in the pieces themselves, as their select_, lock_ and use_ marks.
 */
#include "form/parts/EquipGrid.h"

#include <algorithm>
#include <iterator>

#include "data/EquipData.h"
#include "data/MagicData.h"
#include "ext/util/LibSort.h"
#include "form/SubForm.h"
#include "form/parts/Current.h"
#include "form/parts/Lists.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

constexpr int COLUMNS = 6;
constexpr int CELLS_IN_VIEW = 18;
/// By how much the boxes above and below are wider than the grid.
constexpr int BOX_OVERHANG = 44;
constexpr int TITLE_HEIGHT = 20;
constexpr int EXPLAIN_HEIGHT = 38;
constexpr int FONT_SIZE = 9;
constexpr int WRAP_WIDTH = 204;

// Moves the left edge out by half the overhang, so the wider box stays centred on the grid: X 100
// and W 200 become X 78 and W 244.
RectF WithOverhang(const RectF& a) {
    return {a.X - BOX_OVERHANG / 2, a.Y, a.W + BOX_OVERHANG, a.H};
}

void DrawPieceExplain(Graphics& g, const Equip& piece, float w, float h) {
    const float top = h / 4 - 3;
    const std::string lockHint = MyFormBase::LT("長押しでロック/解除");
    g.SetColor(colors::YELLOW);
    Lib::DrawString(g, FONT_SIZE, lockHint, w - 4, top, ANCHOR_RIGHT | ANCHOR_MIDDLE);

    // The hint is measured first and the title gets what is left. The title starts at 4 and the
    // hint ends at w - 4, so taking off 10 keeps 2 between them.
    const float room = w - 10 - Lib::StringWidth(g, FONT_SIZE, lockHint);
    g.SetColor(colors::WHITE);
    DrawFitted(g, FONT_SIZE, EquipTitle(piece.Model()), room, 4, top);
    // English text may wrap, so it starts higher to leave room for more lines: with h at 38 it
    // starts at 18, while the single fitted line of the other languages sits at 27.5.
    if (MyFormBase::En()) {
        DrawWrapped(g, FONT_SIZE, piece.Explain(), WRAP_WIDTH, 4, h / 2 - 1);
    } else {
        DrawFitted(g, FONT_SIZE, piece.Explain(), WRAP_WIDTH, 4, h * 3 / 4 - 1);
    }
}

}  // namespace

const EquipList& SortEquips() {
    return Lib::Sort(false, User().equips_, [](const auto& piece) { return piece->SortValue(); });
}

void ResetEquipMarks() {
    for (const auto& piece : User().equips_) {
        piece->use_ = false;
        piece->select_ = false;
        // The result is dropped, as the call is wanted for the mark it leaves on the piece. The
        // marks are cleared beforehand, so a piece that has left its deck doesn't keep an old one.
        User().deckManager_.IsSetEquipAll(*piece);
    }
}

// Copies the picked pointers first and erases afterwards, so no list is changed while it is being
// walked. The copies also keep the pieces alive once both lists have let go of them.
EquipList TakePickedEquips(EquipGrid& grid) {
    EquipList picked;
    std::copy_if(grid.list_.begin(), grid.list_.end(), std::back_inserter(picked),
                 [](const auto& piece) { return piece->select_; });
    for (const auto& piece : picked) {
        // Compares pointers, so another piece of the same model and level stays. The value to
        // erase lives in `picked`, not in the list that is being shifted.
        std::erase(grid.list_, piece);
        std::erase(User().equips_, piece);
    }
    return picked;
}

std::string EquipTitle(const EquipData& model) {
    return model.IsMagic() ? model.Name() + " (" + model.Magic()->SpeedExplain() + ")" : model.Name();
}

EquipGrid& CreateEquipGrid(MyFormBase& form, EquipGridPtr& grid, EquipList pieces) {
    const Rect cell = R::Window::ItemFrame().GetBoundingRect(0);
    form.CreateScrollList(grid, std::move(pieces), CELLS_IN_VIEW, cell.W, cell.H, cell.W, cell.H, COLUMNS);
    // Installs the renderer with no model pointed out. A later call to PointOutModel replaces it.
    PointOutModel(*grid, nullptr);
    grid->funcDrawArrow_ = [](Graphics& g, int, int w, int) { DrawCellArrow(g, w / 2 + 1); };
    grid->button_->ScrollEffectScale = 0.95f;
    grid->emptyText_ = "装備がありません";
    grid->SetAddFillArea(-1, 2, -1, 2);
    return *grid;
}

void PointOutModel(EquipGrid& grid, const EquipData* model) {
    // The model is held as a bare pointer and compared by address, without being read. A piece's
    // model is a reference, so null matches none.
    grid.SetRenderScroll([model](Graphics& g, int w, int h, int, bool isSelect, const std::shared_ptr<Equip>& piece) {
        DrawEquipBox(g, w, h, isSelect, *piece, &piece->Model() == model);
    });
}

std::shared_ptr<Equip> UpdateEquipGrid(MyFormBase& form, EquipGrid& grid) {
    grid.Update();
    std::shared_ptr<Equip> piece = grid.GetSelectItem();
    if (!piece) return nullptr;
    // While the touch is not a long one, the piece is handed back only on a push. The long touch
    // below returns null, so locking a piece can't also choose it.
    if (!grid.IsLongTouch()) return form.IsPushSelect() ? piece : nullptr;

    piece->lock_ = !piece->lock_;
    // A locked piece must not stay picked, or TakePickedEquips would still take it. Unlocking
    // doesn't bring the pick back.
    if (piece->lock_) piece->select_ = false;
    return nullptr;
}

RectF EquipGridArea(EquipGrid& grid, float slideX) {
    return CentredListArea(grid, slideX, grid.boxH_ / 2 + 4);
}

void DrawEquipGridTitle(Graphics& g, const RectF& a, std::string_view title, Lib::FuncBox content) {
    DrawBoxAbove(g, WithOverhang(a), 4, TITLE_HEIGHT, [&](float w, float h) {
        DrawLabel(g, FONT_SIZE, title, 8, h / 2);
        content(w, h);
    });
}

RectF DrawEnhanceEquipScroll(Graphics& g, const RectF& a, EquipGrid& scroll, bool isTouch, bool isMarker,
                             bool showHint) {
    DrawListRows(g, scroll, a, {.isMark = isMarker, .isTouch = isTouch, .backColor = true});

    // The hint has priority over the selected piece. With neither, the box is drawn empty, so its
    // returned area is there for the caller in every case.
    const auto content = [&](float w, float h) {
        if (showHint) {
            DrawLabel(g, 12, "同じ種類で経験値2倍", w / 2, h / 2, ANCHOR_CENTER);
        } else if (const auto piece = scroll.GetSelectItem()) {
            DrawPieceExplain(g, *piece, w, h);
        }
    };
    return DrawBoxBelow(g, WithOverhang(a), 3, EXPLAIN_HEIGHT, content);
}

void DrawEquipBox(Graphics& g, float w, float h, bool isSelect, const Equip& piece, bool isMatch) {
    piece.Model().Draw(g, w / 2, h / 2 - 3, CENTRED);

    // The strip behind the level is painted over the foot of the picture. Being picked wins over
    // matching the model, so a piece that is both shows green, not blue.
    if (piece.select_) {
        g.SetColor(colors::GREEN);
    } else {
        g.SetColor(isMatch ? colors::BLUE : colors::BLACK, 128);
    }
    g.FillRect(1, h - 10, w - 2, 9);

    g.PushBlendColor(isSelect ? colors::GREEN : colors::WHITE);
    R::Window::ItemFrame().Draw(g, 0, 0, 0);
    // The tint is taken off before the digits and badges are drawn, so a selected cell colours
    // just its frame.
    g.PopBlendColor();

    DrawCellLevel(g, piece.lvo_.IsLvMax() ? R::Com::NumYellow() : R::Com::NumWhite(), piece.lvo_.lv_, w - 2, h - 2);
    if (piece.use_) R::Window::EquipState().Draw(g, 2, 2, EQUIP_STATE_IN_DECK);
    if (piece.lock_)
        Lib::DrawMotion(g, R::Window::EquipState(), w - 2, 2, EQUIP_STATE_LOCKED, Motion::ALL_LAYERS, ANCHOR_RIGHT);
}

void DrawCellLevel(Graphics& g, const Motion& digits, int level, float right, float foot) {
    Lib::DrawMotion(g, R::Com::NumGreen(), 2, foot, Lib::GLYPH_LV, Motion::ALL_LAYERS, ANCHOR_BOTTOM);
    Lib::DrawNum(g, digits, level, right, foot, 0, ANCHOR_RIGHT | ANCHOR_BOTTOM);
}

Lib::LinkDraw BigLevel(int level) {
    Lib::LinkDraw row;
    row.AddMotion(R::Com::NumGreen(), 0, 0, Lib::GLYPH_LV, Motion::ALL_LAYERS, 0, BIG_LEVEL_SCALE)
        .AddNum(R::Com::NumWhite(), Lib::FormatString(level, 2), 0, 0, 0, BIG_LEVEL_SCALE);
    return row;
}

void DrawCellArrow(Graphics& g, float centerX) {
    Lib::DrawMotion(g, R::Com::MiniArrow(), centerX, -2, 0, Motion::ALL_LAYERS, ANCHOR_CENTER);
}

}  // namespace kabbit::form
