/*
 * Shows a list of labelled cheats and applies them straight to the shared tables and the player's
 * data. Update reads the selected row: left and right go to Adjust, the select key to Choose,
 * which acts at once or opens a sub-list. An open sub-list sits at the front of process_ and takes
 * over both input and drawing. Back closes the front one, and from the main list it saves and
 * leaves the screen.
 */
#include "form/DebugForm.h"

#include <algorithm>
#include <array>

#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/ui/Toast.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/util/NumberText.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "surface/GameView.h"

namespace kabbit::form {
namespace {

constexpr int POINT_STEP = 1000;
constexpr std::int64_t HOUR_MILLIS = 3'600'000;
constexpr int MARKED_COLOR = Graphics::GetColorOfRGB(106, 186, 244);
constexpr int SELECTED_COLOR = Graphics::GetColorOfRGB(196, 238, 255);

// The flags are refilled at their present size, so each stage keeps its own number of clear
// entries.
void ClearAllStages() {
    for (StageData& stage : Xls::StageDataList()) {
        stage.open_ = true;
        stage.clear_.assign(stage.clear_.size(), true);
    }
    Toast::Add("ステージ全て解放");
}

// Serves two rows of the menu. Both mark the goods as found, and only the buying one raises each
// to its own highest level.
void FindAllGoods(bool buy) {
    for (ShopData& upgrade : Xls::ShopDataList()) {
        upgrade.find_ = true;
        if (buy) upgrade.lv_ = upgrade.LvMax();
    }
    Toast::Add(buy ? "全て購入済" : "全て解放");
}

// Enemies are recorded by a count, which goes up by one each time this is chosen; terrain has a
// plain flag.
void FillPictureBook() {
    for (EnemyModel& e : Xls::EnemyModelList()) ++e.achieveCount_;
    for (TerrainModel& terrain : Xls::TerrainModelList()) terrain.pictureOpen_ = true;
    Toast::Add("図鑑全て");
}

/// A collection with anything in it is emptied, so a partial one does not come back.
void ToggleCollection() {
    const auto hasFigure = [](const auto& table) {
        return std::any_of(table.begin(), table.end(), [](const auto& record) { return record.getCollection_; });
    };
    // Decided once, before the loops below change the records it looks at. If a single enemy has
    // its figure, get is false and everything is cleared; choosing the row again then gives
    // everything.
    const bool get = !hasFigure(Xls::EnemyModelList()) && !hasFigure(Xls::FighterModelList());
    for (EnemyModel& e : Xls::EnemyModelList()) e.getCollection_ = get;
    for (FighterModel& unit : Xls::FighterModelList()) unit.getCollection_ = get;
    for (TerrainModel& terrain : Xls::TerrainModelList()) terrain.getCollection_ = get;
    Toast::Add(MyFormBase::LT("コレクション全て <0>", get ? "True" : "False"));
}

void AddBestEquipment() {
    for (const EquipData& model : Xls::EquipDataList()) Get::Equip(model.id_, 99).Reflect();
    Toast::Add("Lv99装備追加");
}

}  // namespace

DebugForm::LabelGroup::LabelGroup(std::string title, const std::vector<const Label*>& labels)
    : title_(std::move(title)) {
    // Keeps the first of repeated labels and the given order. The comparison is by address, and
    // the group does not own the labels, so they have to outlive it.
    for (const Label* label : labels) {
        if (std::find(list_.begin(), list_.end(), label) == list_.end()) list_.push_back(label);
    }
}

// The order has to match Type, because a label's id_ is what Adjust, Choose and ValueOf switch on.
// A new row needs an enumerator and a label at the same place. The array's size comes from the
// last enumerator, 15 + 1 = 16, so an enumerator added at the end must also be used there.
std::vector<const DebugForm::Label*> DebugForm::Labels() {
    // A label translates itself when it is made, so not before the language is known.
    static const std::array<Label, TYPE_MONEY_MAX_MODE + 1> labels{Label("お金"),
                                                                   Label("たい焼き"),
                                                                   Label("スタミナ"),
                                                                   Label("時間"),
                                                                   Label("装備"),
                                                                   Label("メール"),
                                                                   Label("アイテム"),
                                                                   Label("ステージ"),
                                                                   Label("Kabbit解放"),
                                                                   Label("KabbitLvUP"),
                                                                   Label("商品全て解放"),
                                                                   Label("図鑑全て"),
                                                                   Label("コレクション全て ON/OFF"),
                                                                   Label("全て購入済"),
                                                                   Label("Lv99装備追加"),
                                                                   Label("お金MAXモード")};
    // The rows are taken from the list of labels, not from the array, so the array has to be made
    // first. Being static, it keeps the pointers valid for later calls.
    return Label::GetList();
}

const std::vector<DebugForm::LabelGroup>& DebugForm::TypeGroups() {
    static const std::vector<LabelGroup> groups;
    return groups;
}

bool DebugForm::Init() {
    MyFormBase::Init();
    auto& list =
        CreateScrollList(mainScrollList_, std::vector<Row::Ptr>(), ROWS_MAX, ROW_WIDTH, ROW_HEIGHT, ROW_HEIGHT);
    // Starts with every label and loses those that a group holds, so no label gets two rows. What
    // is left goes below the groups as plain rows.
    std::vector<const Label*> loose = Labels();
    for (const LabelGroup& group : TypeGroups()) {
        Row::AddChild(list, group.title_, {group.list_.begin(), group.list_.end()});
        for (const Label* label : group.list_) std::erase(loose, label);
    }
    for (const Label* label : loose) Row::AddLeaf(list, label);
    list.SetRenderScroll([this](Graphics& g, int w, int h, int, bool isSelect, const Row::Ptr& row) {
        DrawMainRow(g, *row, w, h, isSelect);
    });
    CreateActionButton(button_, "戻る", [this](const UIButton::Value&) { Back(); });
    return true;
}

bool DebugForm::Update() {
    MyFormBase::Update();
    // While a sub-list is open the main list is not updated, so one key press cannot move both.
    if (!process_.empty()) {
        process_.front().update_();
        return true;
    }
    mainScrollList_->Update();
    const Row::Ptr row = mainScrollList_->GetSelectItem();
    const bool chosen = IsPushKeyPulse(Canvas::KEY_SELECT);
    if (!row) return true;
    // A row holds either a label, which can be stepped and chosen, or a group's title, which can
    // only be folded. The time row uses both: the arrows set the hours and the select key lets
    // them pass.
    if (const auto* label = std::get_if<const Label*>(&row->object_)) {
        if (const int step = KeyStep(); step != 0) Adjust((*label)->id_, step);
        if (chosen) Choose((*label)->id_);
    } else if (chosen) {
        row->OpenClose();
    }
    return true;
}

int DebugForm::KeyStep() {
    // Both keys together cancel out to 0.
    return int{IsPushKeyRepeat(Canvas::KEY_RIGHT)} - int{IsPushKeyRepeat(Canvas::KEY_LEFT)};
}

// Types not listed here ignore the arrow keys. Money and tickets move by 1000 for a step. The
// hours stop at 1: from 1, a step to the left gives max(0, 1), which is 1 again.
void DebugForm::Adjust(int type, int step) {
    UserData& user = *apdat_->user_;
    switch (type) {
    case TYPE_MONEY: user.SetMoney(user.Money() + step * POINT_STEP); break;
    case TYPE_TAIYAKI: user.SetTicket(user.Ticket() + step * POINT_STEP); break;
    case TYPE_STAMINA: user.stamina_.SetValue(user.stamina_.Value() + step); break;
    case TYPE_TIME: addTime_ = std::max(addTime_ + step, 1); break;
    }
}

void DebugForm::Choose(int type) {
    switch (type) {
    case TYPE_TIME:
        Toast::Add(LT("<0>時間経過", addTime_));
        // The constant is 64 bits wide, which makes the product so too. In 32 bits it would
        // overflow from 597 hours on.
        apdat_->user_->DebugUpdateTime(addTime_ * HOUR_MILLIS);
        break;
    case TYPE_EQUIP: ChangeProcess(PRO_EQUIP); break;
    case TYPE_MAIL: ChangeProcess(PRO_MAIL); break;
    case TYPE_ITEM: ChangeProcess(PRO_ITEM); break;
    case TYPE_STAGE: ClearAllStages(); break;
    case TYPE_UNIT_OPEN: ChangeProcess(PRO_UNIT_OPEN); break;
    case TYPE_UNIT_LV: ChangeProcess(PRO_UNIT_LV); break;
    case TYPE_SHOP_FULL: FindAllGoods(false); break;
    case TYPE_PICTURE: FillPictureBook(); break;
    case TYPE_COLLECTION: ToggleCollection(); break;
    case TYPE_SHOP_ALL_BUY: FindAllGoods(true); break;
    case TYPE_EQUIP_LV99: AddBestEquipment(); break;
    case TYPE_MONEY_MAX_MODE: MoneyMaxMode = !MoneyMaxMode; break;
    }
}

// Saving happens only on the way out of the main list; closing a sub-list leaves its changes in
// memory until then.
void DebugForm::Back() {
    if (process_.empty()) {
        apdat_->SaveSystem();
        Pop();
        return;
    }
    // This reference is dead once the entry is erased, so the event and the removal of the scroll
    // list from the form come first.
    DebugProcess& process = process_.front();
    if (process.backEvent_) process.backEvent_();
    RemoveScrollList(process.scroll_);
    process_.erase(process_.begin());
}

void DebugForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    g.SetColor(colors::BLACK);
    g.FillRect(0, 0, view_->GameWidth, view_->GameHeight);

    ScrollList& list = process_.empty() ? *mainScrollList_ : *process_.front().scroll_;
    // The number of visible rows is set before the area is asked for, since the area, the scroll
    // bar and the button below are placed by it.
    SetListMax(list, view_->GameHeight, 2);
    const int x = view_->GameWidth / 2;
    const RectF area = list.GetListArea(x, view_->GameHeight / 2, ANCHOR_CENTER | ANCHOR_MIDDLE);
    // A sub-list with its own drawing replaces the rows and the scroll bar, but the button still
    // takes its place from the list's area.
    if (!process_.empty() && process_.front().draw_) {
        process_.front().draw_(g);
    } else {
        list.DrawList(g, area.X, area.Y, false);
        list.DrawScrollBar(g, area.Right() + 1, area.Y, area.H);
    }
    button_->Draw(g, x, area.Bottom() + 6, UIButton::Click(), 0, ANCHOR_CENTER);
}

int DebugForm::SetListMax(ScrollList& scroll, int viewH, int margin) {
    // With a view of 320, a step of 20 and a margin of 2, this gives 16 - 2 - 1 = 13 lines and a
    // returned height of 260. At least one line stays, however low the view is.
    const int lines = std::max(1, viewH / scroll.STEP_Y - margin - 1);
    scroll.showMax_ = scroll.div_ * lines;
    return lines * scroll.STEP_Y;
}

// The types marked as stepped are the ones Adjust handles, and the two have to be kept in
// agreement by hand. Rows without a value get an empty text.
DebugForm::RowText DebugForm::ValueOf(int type) const {
    const UserData& user = *apdat_->user_;
    const auto stepped = [](std::string value) { return RowText{{}, std::move(value), true}; };
    switch (type) {
    case TYPE_MONEY: return stepped(Lib::DecimalText(user.Money()));
    case TYPE_TAIYAKI: return stepped(Lib::DecimalText(user.Ticket()));
    case TYPE_STAMINA: return stepped(Lib::DecimalText(user.stamina_.Value()) + "/" + ToText(user.stamina_.ValueMax()));
    case TYPE_TIME: return stepped(LT("<0>時間追加", addTime_));
    case TYPE_MONEY_MAX_MODE: return {{}, Check(MoneyMaxMode)};
    default: return {};
    }
}

void DebugForm::DrawMainRow(Graphics& g, const Row& row, int w, int h, bool isSelect) {
    // A filled row needs black text, an unfilled one white text on the black screen.
    const bool filled = UIButton::Marker || isSelect;
    if (filled) {
        g.SetColor(UIButton::Marker ? MARKED_COLOR : SELECTED_COLOR);
        g.FillRect(0, 0, w, h);
    }
    g.SetColor(filled ? colors::BLACK : colors::WHITE);
    if (const auto* title = std::get_if<std::string>(&row.object_)) {
        // A title that shows no arrow gets a full-width blank instead, so the titles stay in line.
        const std::string sign = !row.IsShowArrow() ? "　" : row.IsOpen() ? "▼" : "▶";
        Lib::DrawString(g, FONT_SIZE, sign + " " + *title, 4, h / 2, ANCHOR_MIDDLE);
        return;
    }
    const Label& label = *std::get<const Label*>(row.object_);
    Lib::DrawString(g, FONT_SIZE, (row.parent_ ? "　" : "") + label.label_, 4, h / 2, ANCHOR_MIDDLE);
    const RowText text = ValueOf(label.id_);
    DrawSelect(g, text.value, text.arrows, isSelect, w - 4, h / 2);
}

void DebugForm::DrawSelect(Graphics& g, const std::string& text, bool arrow, bool isSelect, int x, int y) {
    constexpr int RIGHT = ANCHOR_RIGHT | ANCHOR_MIDDLE;
    // The selected row leaves room for drawn arrows. With x at 216 and a text 40 wide, the text
    // ends at 186 and the arrows get a left position of 134 and a width of 60. Other rows that can
    // be stepped write the arrows as part of the text.
    if (arrow && isSelect) {
        const int width = Lib::StringWidth(g, FONT_SIZE, text);
        Lib::DrawString(g, FONT_SIZE, text, x - 30, y, RIGHT);
        DrawLRArrow(g, x - width - 42, y, width + 20, true, false, true);
    } else {
        Lib::DrawString(g, FONT_SIZE, arrow ? "←" + text + "→" : text, x, y, RIGHT);
    }
}

}  // namespace kabbit::form
