#pragma once

#include <string_view>
#include <vector>

#include "form/SubForm.h"

namespace kabbit::form {

/// The enemies in the order of the collection, each followed by those it brings along; bosses come first. Numbers them
/// on from `count`, which it advances, and forgets which of them have been on screen.
std::vector<EnemyModel*> CollectEnemy(int& count);

/// What the collection and the picture book share: a numbered grid of figures between a title and an information box.
class FigureGrid : public SubForm {
protected:
    using SubForm::SubForm;

    template <class Row>
    ScrollListOf<Row>& CreateGrid(ScrollListPtr<Row>& grid, std::vector<Row> rows, int cellHeight) {
        return CreateScrollList(grid, std::move(rows), COLUMNS * ROWS, CELL_WIDTH, cellHeight, CELL_WIDTH + 1,
                                cellHeight + 1, COLUMNS);
    }

    /// Gives the record the next number and forgets whether it has been on screen.
    static void Number(auto& record, int& count) {
        record.workId_ = ++count;
        record.newDelete_ = false;
    }

    /// Takes the "New" mark `mark` off the records that have been on screen.
    template <class Record>
    static void ClearSeen(const auto& table, bool Record::*mark) {
        for (Record& record : table) {
            if (std::exchange(record.newDelete_, false)) record.*mark = false;
        }
    }

    static void DrawCellFrame(Graphics& g, int w, int h, bool isSelect);
    /// Stands in for an enemy that the player doesn't know yet.
    static void DrawUnknown(Graphics& g, int w, int h);
    void DrawCellLabels(Graphics& g, int w, int number, bool isNew) const;
    void DrawPage(Graphics& g, ScrollList& grid, std::string_view title, int infoHeight, Lib::FuncBox info);

    ButtonPtr button_;

private:
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 3;
    static constexpr int CELL_WIDTH = 48;
};

}  // namespace kabbit::form
