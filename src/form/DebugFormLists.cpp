/*
 * Builds the sub-lists of the debug screen from three parts: the rows, a function that describes a
 * row for drawing, and one that acts on the selected row in each update. ChangeProcess puts the
 * new list at the front of process_, where the screen's Update, Draw and Back find it. Most rows
 * are pointers into the shared tables, so an action edits the record itself and the next repaint
 * shows it.
 */
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/ui/Toast.h"
#include "form/DebugForm.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

// The rows point at the table's own records and do not own them, so the table must not move its
// records while a list is open.
template <class Record>
std::vector<Record*> RowsOf(const RecordTable<Record>& table) {
    std::vector<Record*> rows;
    for (Record& record : table) rows.push_back(&record);
    return rows;
}

/// A value that has left the range comes back in at its other end.
int WrapAround(int value, int min, int max) {
    if (value < min) return max;
    return value > max ? min : value;
}

int CountOwned(const EquipData& model) {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise. The count is taken again for every row
    // drawn, so a new piece shows at once.
    for (const auto& piece : AppData::GetInstance().user_->equips_) count += piece->modelId_ == model.id_;
    return count;
}

enum class Clear { Again, First };

}  // namespace

template <class Item>
DebugForm::DebugProcess DebugForm::SubList(std::vector<Item> rows, auto describe, auto act) {
    ScrollListPtr<Item> list;
    // This call fills list, so it has to come before the lambda below takes its copy.
    CreateScrollList(list, std::move(rows), ROWS_MAX, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT)
        .SetRenderScroll([this, describe](Graphics& g, int w, int h, int, bool isSelect, Item row) {
            DrawSubRow(g, describe(row), w, h, isSelect);
        });
    return {list, [list, act] {
                list->Update();
                // Checked first, because an empty list has no row to act on.
                if (list->GetSelectItem()) act(list->GetItem(list->Select()));
            }};
}

void DebugForm::ChangeProcess(int type) {
    // A type without a list changes nothing, and the present list stays in front.
    if (std::optional<DebugProcess> process = GetProcess(type)) process_.insert(process_.begin(), std::move(*process));
}

std::optional<DebugForm::DebugProcess> DebugForm::GetProcess(int processType) {
    switch (processType) {
    case PRO_EQUIP:
        return SubList(
            RowsOf(Xls::EquipDataList()),
            [](const EquipData* model) {
                return RowText{model->Name(), LT("<0>個", CountOwned(*model))};
            },
            [](const EquipData* model) {
                if (IsPushSelect()) Get::Equip(model->id_, 1).Reflect();
            });
    case PRO_MAIL:
        return SubList(
            std::vector{Clear::Again, Clear::First},
            [](Clear clear) {
                return RowText{clear == Clear::First ? "初めてクリア" : "二回目以降クリア", {}};
            },
            [](Clear clear) {
                if (!IsPushSelect()) return;
                apdat_->user_->mail_.push_back(Mail::StageClear(0, 0, clear == Clear::First));
                Toast::Add("メール追加");
            });
    // The action runs without a key too: the step is then 0 and a count within range stays as it
    // is. A step right from the maximum gives 0, and a step left from 0 gives the maximum.
    case PRO_ITEM:
        return SubList(
            RowsOf(Xls::ItemDataList()),
            [](const ItemData* item) {
                return RowText{item->Name(), LT("<0>/<1>個", item->Num(), ItemData::MaxNum()), true};
            },
            [](ItemData* item) { item->SetNum(WrapAround(item->Num() + KeyStep(), 0, ItemData::MaxNum())); });
    case PRO_UNIT_OPEN:
        return SubList(
            RowsOf(Xls::FighterModelList()),
            [](const FighterModel* unit) {
                return RowText{unit->Name(), Check(unit->open_)};
            },
            [](FighterModel* unit) {
                if (IsPushSelect()) unit->open_ = !unit->open_;
            });
    case PRO_UNIT_LV:
        return SubList(
            RowsOf(Xls::FighterModelList()),
            [](const FighterModel* unit) {
                return RowText{unit->Name(), ToText(unit->baseLv_) + "/" + ToText(ShopData::StrengthMax()), true};
            },
            [](FighterModel* unit) {
                // A level is written only when a key steps it, so merely selecting a row never
                // changes it. The range starts at 1: left from 1 leads to the highest level.
                const int step = KeyStep();
                if (step != 0) unit->baseLv_ = WrapAround(unit->baseLv_ + step, 1, ShopData::StrengthMax());
            });
    // PRO_SELECT, PRO_STAGE and PRO_SET_NUM end here, as does any unknown number.
    default: return std::nullopt;
    }
}

void DebugForm::DrawSubRow(Graphics& g, const RowText& row, int w, int h, bool isSelect) {
    g.SetColor(isSelect ? colors::GREEN : Graphics::GetColorOfRGB(48, 48, 48));
    g.DrawRect(0, 0, w - 1, h - 1);
    g.SetColor(colors::WHITE);
    Lib::DrawString(g, FONT_SIZE, row.name, 4, h / 2, ANCHOR_MIDDLE);
    DrawSelect(g, row.value, row.arrows, isSelect, w - (row.arrows ? 4 : 8), h / 2);
}

}  // namespace kabbit::form
