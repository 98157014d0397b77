#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/ScrollListOf.h"
#include "ext/util/LibRender.h"
#include "ext/util/LinkDraw.h"

// The grid of equipment pieces that the smithy and the sale share, and the parts of it that the formation uses too.
namespace kabbit::form {

using EquipList = std::vector<std::shared_ptr<Equip>>;
using EquipGrid = ScrollListOf<std::shared_ptr<Equip>>;
using EquipGridPtr = std::shared_ptr<EquipGrid>;

/// The frames of `R::Window::EquipState`.
inline constexpr int EQUIP_STATE_IN_DECK = 0;
inline constexpr int EQUIP_STATE_LOCKED = 1;

inline constexpr float BIG_LEVEL_SCALE = 1.5f;

/// Sorts the player's own list by model, higher levels first, and returns it.
const EquipList& SortEquips();
/// Unpicks every piece and works out anew which of them stand in a deck.
void ResetEquipMarks();
/// Takes the picked pieces out of the grid and out of the player's possession, and returns them in grid order.
EquipList TakePickedEquips(EquipGrid& grid);

/// The model's name; for magic, with its charging speed.
std::string EquipTitle(const EquipData& model);

/// Six pieces to a line, three lines in view.
EquipGrid& CreateEquipGrid(MyFormBase& form, EquipGridPtr& grid, EquipList pieces);
/// Shows the pieces of that model in blue; null shows none.
void PointOutModel(EquipGrid& grid, const EquipData* model);
/// One frame of input. A long touch locks the selected piece, which unpicks it, or unlocks it. Returns the piece when
/// the player has chosen it.
std::shared_ptr<Equip> UpdateEquipGrid(MyFormBase& form, EquipGrid& grid);
/// Where the grid stands when it is `slideX` to the right of its place.
RectF EquipGridArea(EquipGrid& grid, float slideX = 0);
/// The title box above the grid's area `a`. `content` draws what stands beside the title.
void DrawEquipGridTitle(Graphics& g, const RectF& a, std::string_view title, Lib::FuncBox content);
/// The grid with its scroll bar, and the box below it, which is returned. The box describes the selected piece or,
/// with `showHint`, what makes a good material.
RectF DrawEnhanceEquipScroll(Graphics& g, const RectF& a, EquipGrid& scroll, bool isTouch, bool isMarker,
                             bool showHint);

/// One cell of the grid.
void DrawEquipBox(Graphics& g, float w, float h, bool isSelect, const Equip& piece, bool isMatch);
/// "Lv" at the left of a cell and the level at `right`, both standing on `foot`.
void DrawCellLevel(Graphics& g, const Motion& digits, int level, float right, float foot);
/// "Lv" and the level in digits of `BIG_LEVEL_SCALE`, as the start of a row.
Lib::LinkDraw BigLevel(int level);
/// The small arrow over a selected cell.
void DrawCellArrow(Graphics& g, float centerX);

}  // namespace kabbit::form
