#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "ext/ui/ScrollList.h"

namespace kabbit::ext::ui {

template <class Row>
inline constexpr bool IS_NULLABLE_ROW = std::is_pointer_v<Row>;
template <class T>
inline constexpr bool IS_NULLABLE_ROW<std::shared_ptr<T>> = true;

/// A scroll list with its rows. `Row` is whatever suits the screen: a record pointer, an id, a struct, a variant.
///
///     ScrollListPtr<ItemData*> scrollList_;
///
///     CreateScrollList(scrollList_, items, 4, 220, 28, 30);
///     scrollList_->SetRenderScroll([](Graphics& g, int w, int h, int index, bool isSelect, ItemData* item) { ... });
///
///     scrollList_->Update();
///     if (ItemData* item = scrollList_->GetSelectItem(); item && IsPushSelect()) Use(*item);
template <class Row>
class ScrollListOf : public ScrollList {
public:
    using SetList = std::function<void(std::vector<Row>& list)>;
    using RenderRow = std::function<void(Graphics& g, int w, int h, int index, bool isSelect, Row& row)>;

    /// A row that may be missing: the row itself when rows are plain or shared pointers, else a pointer to it.
    using MaybeRow = std::conditional_t<IS_NULLABLE_ROW<Row>, Row, Row*>;

    using ScrollList::ScrollList;

    int Max() const override { return static_cast<int>(list_.size()); }

    /// Sets what draws a row, creating the row button if there is none yet.
    void SetRenderScroll(RenderRow render) {
        RowButton().RenderScroll = [this, render = std::move(render)](Graphics& g, int w, int h, int index,
                                                                      bool isSelect) {
            render(g, w, h, index, isSelect, GetItem(index));
        };
    }

    /// Null when nothing is selected.
    MaybeRow GetSelectItem() { return GetSelectItem(select_); }

    /// Null outside the list.
    MaybeRow GetSelectItem(int index) {
        if (index < 0 || index >= Max()) return nullptr;
        if constexpr (IS_NULLABLE_ROW<Row>) {
            return list_[index];
        } else {
            return &list_[index];
        }
    }

    /// Throws outside the list.
    Row& GetItem(int index) { return list_.at(index); }

    /// With `nullCut`, without the rows that are null.
    std::vector<Row> ToList(bool nullCut = false) const {
        std::vector<Row> rows = list_;
        if constexpr (IS_NULLABLE_ROW<Row>) {
            if (nullCut) std::erase(rows, nullptr);
        }
        return rows;
    }

    /// May be changed at any time. A new size scrolls back from the top unless `SizeChange` is called.
    std::vector<Row> list_;
};

template <class Row>
using ScrollListPtr = std::shared_ptr<ScrollListOf<Row>>;

}  // namespace kabbit::ext::ui
