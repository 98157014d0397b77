/*
 * Outlines what an entry would reach from a given cell. DrawDragPreview chooses by kind: magic
 * marks its area, a unit goes through DrawUnitReach, a building gets a single frame, and another
 * entry draws nothing. The outlines all end in DrawThickRect.
 */
#include "form/battle/DragPreview.h"

#include <algorithm>
#include <cstdlib>

#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "game/Colors.h"
#include "game/Field.h"

namespace kabbit::form {
namespace {

constexpr int CELL = Chip::Width;

void OutlineCells(Graphics& g, const std::vector<Chip*>& cells, int color, int size = CELL - 1) {
    for (const Chip* cell : cells) DrawThickRect(g, color, cell->X(), cell->Y(), size, size, 2);
}

/// One frame round `chip` and the cell (dx, dy) away from it.
void OutlineLine(Graphics& g, const Chip& chip, int dx, int dy) {
    // A negative offset moves the corner, as the size must stay positive: dx = -2 starts two cells
    // to the left and spans three.
    DrawThickRect(g, colors::RED, chip.X() + CELL * std::min(dx, 0), chip.Y() + CELL * std::min(dy, 0),
                  CELL * std::abs(dx) + CELL - 1, CELL * std::abs(dy) + CELL - 1, 3);
}

void DrawUnitReach(Graphics& g, const FighterModel& model, const Chip& chip) {
    if (const auto area = model.GetArea(*chip.field_, chip.Ax, chip.Ay, false, false)) {
        if (model.type_ == FighterModel::TYPE_HEAL || model.chipType_ != FighterModel::CHIP_NONE) {
            // At full CELL size neighbouring outlines overlap by one pixel; the default size keeps
            // each within its own cell.
            OutlineCells(g, *area, colors::GREEN, CELL);
        } else {
            OutlineCells(g, *area, colors::BLUE);
        }
        return;
    }
    OutlineLine(g, chip, model.Range(), 0);
    for (const auto& [dx, dy] : model.AddRange()) {
        // Shortens the line until its end is on the field, at the latest at 0 steps, which is the
        // chip's own cell. A range of 3 to the left from column 1 tries columns -2 and -1 and
        // stops at 0.
        int steps = model.Range();
        while (!Field::Contains(chip.Ax + steps * dx, chip.Ay + steps * dy)) --steps;
        OutlineLine(g, chip, steps * dx, steps * dy);
    }
}

}  // namespace

void DrawThickRect(Graphics& g, int color, int x, int y, int w, int h, int thickness) {
    g.SetColor(color);
    for (int i = 0; i < thickness; ++i) g.DrawRect(x + i, y + i, w - 2 * i, h - 2 * i);
}

void DrawDragPreview(Graphics& g, const MenuItem& menu, const Chip& chip) {
    if (const MagicData* magic = menu.Magic()) {
        OutlineCells(g, chip.field_->GetAreaChips(magic->effectLength_, chip.Ax, chip.Ay),
                     magic->IsPlayer() ? colors::BLUE : colors::RED);
    } else if (const FighterModel* unit = menu.UnitModel()) {
        DrawUnitReach(g, *unit, chip);
    } else if (menu.BuildModel()) {
        constexpr int OUTSET = 4;
        constexpr int SIZE = CELL - 1 + 2 * OUTSET;
        // Thickness equals the outset, so the frame fills just the margin and leaves the cell
        // itself uncovered.
        DrawThickRect(g, colors::RED, chip.X() - OUTSET, chip.Y() - OUTSET, SIZE, SIZE, OUTSET);
    }
}

}  // namespace kabbit::form
