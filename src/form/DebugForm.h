#pragma once

#include <variant>

#include "ext/ui/Constant.h"
#include "ext/ui/ScrollChild.h"
#include "form/MyFormBase.h"

namespace kabbit::form {

/// A developer's screen that edits the saved progress directly. Nothing in the game opens it. Its changes are saved
/// when it is left.
class DebugForm : public MyFormBase {
public:
    static constexpr int PRO_SELECT = 0;
    static constexpr int PRO_EQUIP = 1;
    static constexpr int PRO_MAIL = 2;
    static constexpr int PRO_ITEM = 3;
    static constexpr int PRO_STAGE = 4;
    static constexpr int PRO_UNIT_OPEN = 5;
    static constexpr int PRO_UNIT_LV = 6;
    static constexpr int PRO_SET_NUM = 7;

    /// Only its own row reads it.
    static inline bool MoneyMaxMode = false;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;

    /// Opens the sub-list of a `PRO_` type, if that type has one.
    void ChangeProcess(int type);

private:
    /// The rows of the main list, in the order of their labels.
    enum Type : int {
        TYPE_MONEY,
        TYPE_TAIYAKI,
        TYPE_STAMINA,
        TYPE_TIME,
        TYPE_EQUIP,
        TYPE_MAIL,
        TYPE_ITEM,
        TYPE_STAGE,
        TYPE_UNIT_OPEN,
        TYPE_UNIT_LV,
        TYPE_SHOP_FULL,
        TYPE_PICTURE,
        TYPE_COLLECTION,
        TYPE_SHOP_ALL_BUY,
        TYPE_EQUIP_LV99,
        TYPE_MONEY_MAX_MODE,
    };

    struct Label : Constant<Label> {
        using Constant::Constant;
    };

    /// Labels that fold away under a title.
    struct LabelGroup {
        LabelGroup(std::string title, const std::vector<const Label*>& labels);

        std::string title_;
        std::vector<const Label*> list_;
    };

    using Entry = std::variant<const Label*, std::string>;
    using Row = ScrollChild<Entry>;

    /// A sub-list, which replaces the main list while it is open.
    struct DebugProcess {
        std::shared_ptr<ScrollList> scroll_;
        std::function<void()> update_;
        std::function<void(Graphics&)> draw_ = nullptr;  ///< In place of the plain list.
        std::function<void()> backEvent_ = nullptr;
    };

    /// What a sub-list shows of one row.
    struct RowText {
        std::string name;
        std::string value;
        bool arrows = false;
    };

    static constexpr int ROWS_MAX = 17;
    static constexpr int ROW_WIDTH = 220;
    static constexpr int ROW_HEIGHT = 20;
    static constexpr int FONT_SIZE = 12;

    static std::vector<const Label*> Labels();
    static const std::vector<LabelGroup>& TypeGroups();
    static std::string Check(bool on) { return on ? "○" : "×"; }
    /// -1 or +1 while the left or right key repeats.
    static int KeyStep();
    /// Fits the number of rows in view to a height, and returns the height they take.
    static int SetListMax(ScrollList& scroll, int viewH, int margin);

    void Adjust(int type, int step);
    void Choose(int type);
    void Back();

    std::optional<DebugProcess> GetProcess(int processType);
    /// `describe(row)` gives a `RowText`; `act(row)` runs every frame on the selected row.
    template <class Item>
    DebugProcess SubList(std::vector<Item> rows, auto describe, auto act);

    RowText ValueOf(int type) const;
    void DrawMainRow(Graphics& g, const Row& row, int w, int h, bool isSelect);
    void DrawSubRow(Graphics& g, const RowText& row, int w, int h, bool isSelect);
    /// A value that ends at `x`, between arrows if it can be stepped.
    void DrawSelect(Graphics& g, const std::string& text, bool arrow, bool isSelect, int x, int y);

    /// The newest first.
    std::vector<DebugProcess> process_;
    int addTime_ = 1;  ///< In hours.
    ScrollListPtr<Row::Ptr> mainScrollList_;
    ButtonPtr button_;
};

}  // namespace kabbit::form
