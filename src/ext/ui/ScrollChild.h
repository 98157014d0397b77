#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ext/ui/ScrollListOf.h"

namespace kabbit::ext::ui {

/// A row that can unfold more rows beneath itself, in a `ScrollListPtr<std::shared_ptr<ScrollChild<T>>>`.
template <class T>
class ScrollChild {
public:
    using Ptr = std::shared_ptr<ScrollChild>;
    using List = ScrollListOf<Ptr>;
    /// Builds the row for a child value, which may have children of its own. Without one, children are leaves.
    using AddFunc = std::function<Ptr(const T& value)>;

    /// A leaf.
    ScrollChild(List& scrollList, T object) : object_(std::move(object)), scrollList_(scrollList) {}

    /// A row with children that is not in the list yet. If `open`, it unfolds when its parent puts it there.
    static Ptr CreateChild(List& scrollList, T object, std::vector<T> children, bool open = false,
                           bool showArrow = true, AddFunc func = nullptr) {
        auto row = std::make_shared<ScrollChild>(scrollList, std::move(object));
        row->list_ = std::move(children);
        row->open_ = open;
        row->showArrow_ = showArrow;
        row->addFunc_ = std::move(func);
        return row;
    }

    /// Appends a top row with children.
    static Ptr AddChild(List& scrollList, T object, std::vector<T> children, bool open = false, bool showArrow = true,
                        AddFunc func = nullptr) {
        Ptr row = CreateChild(scrollList, std::move(object), std::move(children), open, showArrow, std::move(func));
        scrollList.list_.push_back(row);
        if (open) row->Open();
        return row;
    }

    /// Appends a top row without children.
    static Ptr AddLeaf(List& scrollList, T object) {
        return scrollList.list_.emplace_back(std::make_shared<ScrollChild>(scrollList, std::move(object)));
    }

    bool IsList() const { return list_.has_value(); }
    bool IsShowArrow() const { return IsList() && showArrow_; }
    bool IsOpen() const { return open_; }

    /// Folds or unfolds the row without moving the view.
    void OpenClose() {
        if (!showArrow_) return;
        open_ = !open_;
        open_ ? Open() : Close();
        scrollList_.SizeChange();
    }

    /// Adds a child after the row `insert`, or last.
    void Add(T object, const ScrollChild* insert = nullptr) {
        if (!list_) list_.emplace();
        const auto sibling = Find(extends_, insert);
        const auto position = sibling == extends_.end() ? std::ssize(*list_) : sibling - extends_.begin() + 1;
        list_->insert(list_->begin() + position, object);
        if (open_) Show(std::make_shared<ScrollChild>(scrollList_, std::move(object)), position);
        scrollList_.SizeChange();
    }

    /// Removes a child that is shown, with its value and whatever it has unfolded.
    void Remove(const ScrollChild& child) {
        const auto found = Find(extends_, &child);
        if (found == extends_.end()) return;
        list_->erase(list_->begin() + (found - extends_.begin()));
        Hide(*found);
        extends_.erase(found);
        scrollList_.SizeChange();
    }

    T object_;
    ScrollChild* parent_ = nullptr;
    /// 0 for a top row.
    int level_ = 0;

private:
    static auto Find(std::vector<Ptr>& rows, const ScrollChild* row) {
        return std::find_if(rows.begin(), rows.end(), [row](const Ptr& each) { return each.get() == row; });
    }

    const ScrollChild* LastShown() const { return extends_.empty() ? this : extends_.back()->LastShown(); }

    void Open() {
        if (!list_) return;
        for (const T& value : *list_) {
            Show(addFunc_ ? addFunc_(value) : std::make_shared<ScrollChild>(scrollList_, value), std::ssize(extends_));
        }
    }

    void Close() {
        for (const Ptr& row : extends_) Hide(row);
        extends_.clear();
    }

    void Show(const Ptr& row, std::ptrdiff_t position) {
        row->parent_ = this;
        row->level_ = level_ + 1;
        std::vector<Ptr>& rows = scrollList_.list_;
        const auto above = Find(rows, position == 0 ? this : extends_[position - 1]->LastShown());
        rows.insert(above == rows.end() ? above : above + 1, row);
        extends_.insert(extends_.begin() + position, row);
        if (row->open_) row->Open();
    }

    void Hide(const Ptr& row) {
        row->Close();
        std::erase(scrollList_.list_, row);
    }

    List& scrollList_;
    /// The child values; none for a leaf.
    std::optional<std::vector<T>> list_;
    bool open_ = false;
    bool showArrow_ = false;
    AddFunc addFunc_;
    /// While open, the row of each child value.
    std::vector<Ptr> extends_;
};

}  // namespace kabbit::ext::ui
