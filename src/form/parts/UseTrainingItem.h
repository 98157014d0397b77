#pragma once

#include <vector>

#include "ext/ui/UIButton.h"

namespace kabbit::form {

/// The dialog that shortens a unit's training. Its rows are stamina, each training item owned, and the way back.
class UseTrainingItem {
public:
    static bool HaveTrainingItem();

    /// The rows' button is one of `screen`'s for as long as the dialog lives.
    UseTrainingItem(FighterModel& fighter, MyFormBase& screen);
    ~UseTrainingItem();
    UseTrainingItem(const UseTrainingItem&) = delete;
    UseTrainingItem& operator=(const UseTrainingItem&) = delete;

    /// True when the dialog is over: the player has left it, or no time remains.
    bool Update() const;
    void Draw(Graphics& g);

private:
    static constexpr int STAMINA_ROW = 0;
    int BackRow() const { return static_cast<int>(items_.size()) + 1; }
    ItemData& ItemAt(int row) const { return *items_.at(row - 1); }

    void Touch(int row);
    void Shorten(int minutes);

    void DrawRow(Graphics& g, float w, float h, int row) const;
    void DrawHeader(Graphics& g, float w) const;
    void DrawFooter(Graphics& g) const;

    FighterModel& fighter_;
    MyFormBase& screen_;
    std::vector<ItemData*> items_;
    /// Its `index_` is the focused row.
    ButtonPtr button_;
    bool end_ = false;
};

}  // namespace kabbit::form
