/*
 * Lists the known enemies and terrains in one scrolling grid and shows the grades of the selected
 * one in a panel. Both kinds travel as pointers in a variant, and std::visit picks the matching
 * IsKnown and DrawPortrait overloads, so a further kind would need both. Drawing a cell marks its
 * record, and the back button passes both tables to ClearSeen before it leaves.
 */
#include <variant>

#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/TerrainModel.h"
#include "form/parts/FigureGrid.h"
#include "game/Colors.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

constexpr int CELL_HEIGHT = 28;
constexpr int INFO_HEIGHT = 44;
constexpr int INFO_SIZE = 9;
constexpr int INFO_SIDE = 8;
constexpr int INFO_COLUMNS = 3;
constexpr int INFO_ROWS = 3;
/// Wind and vibration are left out.
constexpr int ATTRIBUTES_SHOWN = 7;

using Entry = std::variant<EnemyModel*, TerrainModel*>;

bool IsKnown(const EnemyModel& e) {
    return e.achieveCount_ > 0;
}

bool IsKnown(const TerrainModel& terrain) {
    return terrain.pictureOpen_;
}

void DrawPortrait(Graphics& g, const EnemyModel& e, int x, int bottom) {
    e.Draw(g, x, bottom - (e.type_ == EnemyModel::TYPE_MISSILE ? 4 : 1), 1);
}

void DrawPortrait(Graphics& g, const TerrainModel& terrain, int x, int bottom) {
    terrain.Draw(g, x, bottom - 1, 1);
}

/// The ordinary grade goes without a mark.
std::string_view MarkOf(int grade) {
    // at() throws for a grade outside the list. An empty result still takes up its cell, so the
    // label stands there alone.
    const std::string_view mark = FighterModel::Atttibute::MulList.at(grade);
    if (mark == "△") return {};
    return mark == "-" ? "--" : mark;
}

// Fills 3 by 3 cells from left to right: cell 0 holds the name, cells 1 to 7 the attributes, and
// the last stays blank. For i = 4 the row is 4 / 3 = 1 and the column 4 % 3 = 1, the middle cell.
// The grades must number at least ATTRIBUTES_SHOWN, since at() throws on a shorter list; the
// caller leaves out records that have none.
void DrawWeaknesses(Graphics& g, std::string_view name, const std::vector<int>& grades, float w, float h) {
    const float columnW = (w - 2 * INFO_SIDE) / INFO_COLUMNS;
    const float rowH = (h - 3) / INFO_ROWS;
    const auto drawPair = [&](int i, std::string_view label, std::string_view value) {
        const int row = i / INFO_COLUMNS;
        const float x = INFO_SIDE + columnW * (i % INFO_COLUMNS);
        const float y = rowH / 2 + rowH * row + 1;
        Lib::DrawString(g, INFO_SIZE, label, x, y, ANCHOR_MIDDLE);
        Lib::DrawString(g, INFO_SIZE, value, x + columnW - 16, y, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    };
    g.SetColor(colors::WHITE);
    drawPair(0, name, {});
    for (int i = 0; i < ATTRIBUTES_SHOWN; ++i) drawPair(i + 1, FighterModel::ATTLIBUTE_LIST[i], MarkOf(grades.at(i)));
}

/// The enemies that the player has defeated and the obstacles removed, with what works against each.
class PictureScreen : public FigureGrid {
public:
    explicit PictureScreen(MenuForm* parent) : FigureGrid(TYPE_PICTURE, parent) {
        SetProcess(&PictureScreen::InitPicture, &PictureScreen::ProPicture, &PictureScreen::DrawPicture);
    }

private:
    static std::vector<Entry> KnownEntries() {
        std::vector<Entry> entries;
        int count = 0;
        for (EnemyModel* e : CollectEnemy(count)) {
            if (IsKnown(*e)) entries.emplace_back(e);
        }
        // Number runs before the check, so a terrain that isn't known yet goes through it too. The
        // entries keep addresses into this table, so its elements must not move while the screen
        // is open.
        for (TerrainModel& terrain : Xls::TerrainModelList()) {
            Number(terrain, count);
            if (IsKnown(terrain)) entries.emplace_back(&terrain);
        }
        return entries;
    }

    void InitPicture() {
        CreateGrid(scrollList_, KnownEntries(), CELL_HEIGHT)
            .SetRenderScroll([this](Graphics& g, int w, int h, int, bool isSelect, const Entry& entry) {
                DrawCellFrame(g, w, h, isSelect);
                std::visit([&](auto* record) { DrawEntry(g, *record, w, h); }, entry);
            });
        CreateActionButton(button_, "戻る", [this](const UIButton::Value&) {
            ClearSeen(Xls::EnemyModelList(), &EnemyModel::pictureNew_);
            ClearSeen(Xls::TerrainModelList(), &TerrainModel::pictureNew_);
            Back();
        });
    }

    void ProPicture() { scrollList_->Update(); }

    void DrawEntry(Graphics& g, auto& record, int w, int h) const {
        // Set by drawing, so a cell that the list doesn't draw stays unmarked here.
        record.newDelete_ = true;
        if (IsKnown(record)) {
            DrawPortrait(g, record, w / 2, h);
        } else {
            DrawUnknown(g, w, h);
        }
        DrawCellLabels(g, w, record.workId_, IsKnown(record) && record.pictureNew_);
    }

    void DrawPicture(Graphics& g) {
        DrawPage(g, *scrollList_, "図鑑", INFO_HEIGHT, [&](float w, float h) {
            const Entry* entry = scrollList_->GetSelectItem();
            // With nothing selected the panel stays blank.
            if (!entry) return;
            std::visit(
                [&](const auto* record) {
                    if (IsKnown(*record) && !record->atttibute_.empty()) {
                        DrawWeaknesses(g, record->name_, record->atttibute_, w, h);
                    }
                },
                *entry);
        });
    }

    ScrollListPtr<Entry> scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreatePicture(MenuForm* parent) {
    return std::make_shared<PictureScreen>(parent);
}

}  // namespace kabbit::form
