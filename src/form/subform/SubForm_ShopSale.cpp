/*
 * Turns goods the player picks into money, with one screen for items sold by quantity and one for
 * equipment sold by the piece. The shared base asks the derived screen to list its goods, then
 * asks it for the value of the current picks on each draw and each press, adds the shop bonus, and
 * shows or pays that total. The picks live in the goods themselves, not in the screen, so both
 * screens clear them before listing. After payment the derived screen hands over what was picked,
 * and the result is saved.
 */
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/EquipGrid.h"
#include "form/parts/ItemList.h"
#include "form/parts/Prices.h"
#include "form/parts/Texts.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::form {
namespace {

// Percent added to the sale value for each point of the SHOP_SALE_UP value.
constexpr int PERCENT_PER_UPGRADE = 5;

enum Action { ACTION_BACK, ACTION_SELL };

/// What the two sales share: one button shows the total of all that is picked, and sells it.
class SaleScreen : public SubForm {
protected:
    /// `prompt` stands on that button while nothing is picked.
    explicit SaleScreen(const char* prompt) : SubForm(TYPE_SHOP_SALE), prompt_(prompt) {
        // ProShopSale is virtual, so this pointer to the base member still runs the derived
        // screen's override.
        SetProcess(&SaleScreen::InitShopSale, &SaleScreen::ProShopSale, &SaleScreen::DrawShopSale);
    }

    // Called from InitShopSale and not from the constructor, where a virtual call would not reach
    // the derived class. It must create the list, since the other overrides read it unchecked.
    virtual void ListGoods() = 0;
    virtual void ProShopSale() = 0;
    /// Returns the box under which the buttons stand.
    virtual RectF DrawGoods(Graphics& g) = 0;
    // The plain value of the picks; GetSaleValue adds the bonus on top.
    virtual int PickedValue() const = 0;
    // Must also clear the picks, or a second press would pay for the same goods again.
    virtual void HandOverPicked() = 0;

private:
    void InitShopSale() {
        ListGoods();
        CreateActionButton(
            button_, [this](Graphics& g, int action, float w, float h) { return ActionTitle(g, action, w, h); },
            [this](const UIButton::Value& v) { v.o == ACTION_BACK ? Back() : Sell(); });
    }

    int GetSaleValue() const {
        const int value = PickedValue();
        // Multiplying before dividing keeps the fraction until the end, which is then rounded
        // down: a value of 130 with a SHOP_SALE_UP of 3 gives 130 + 1950 / 100 = 149.
        return value + value * ShopData::GetTypeValue(ShopData::SHOP_SALE_UP) * PERCENT_PER_UPGRADE / 100;
    }

    void Sell() {
        // Taken before HandOverPicked, which clears the picks and would bring the total to 0.
        const int total = GetSaleValue();
        if (total <= 0) return;
        User().SetMoney(User().Money() + total);
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        HandOverPicked();
        // Saved last, so that the money gained and the goods given up go into the same save.
        apdat_->SaveSystem();
    }

    std::optional<std::string> ActionTitle(Graphics& g, int action, float w, float h) const {
        if (action == ACTION_BACK) return "戻る";
        const int total = GetSaleValue();
        if (total <= 0) return prompt_;
        Lib::LinkDraw row;
        AddSmallCoin(row, -1).AddNum(R::Com::NumWhite(), total).Draw(g, w / 2, h / 2, 7, CENTRED, 2);
        // The coin and the total are already drawn here, so there is no text to return.
        return std::nullopt;
    }

    void DrawShopSale(Graphics& g) {
        const RectF box = DrawGoods(g);
        DrawButtonBelow(g, *button_, box, 2, ACTION_BACK, 0.25f);
        DrawButtonBelow(g, *button_, box, 2, UIButton::Click(0, ACTION_SELL).Margin(5, 5, 2, 5).Mark(), 0.75f);
    }

    const char* prompt_;
    ButtonPtr button_;
};

/// Sells a quantity of each item; the quantities are kept in the items' `workValue_`.
class ItemSaleScreen : public SaleScreen {
public:
    ItemSaleScreen() : SaleScreen("アイテムを選択") {}

private:
    void ListGoods() override {
        CreateItemList(*this, scrollList_, [this](Graphics& g, const ItemData& item, float w, float h, bool isSelect) {
            const std::string count = LT("<0>/<1>個", item.workValue_, Lib::FormatString(item.Num(), 2));
            Lib::DrawString(g, 10, count, w - 30, h / 2, ANCHOR_RIGHT | ANCHOR_MIDDLE);
            if (isSelect) DrawLRArrow(g, w - 85, h / 2 + 1, 70, true, false, true);
        });
        // The quantities stay in the item data after a visit, so leftovers would otherwise count
        // as picked.
        for (ItemData* item : scrollList_->list_) item->workValue_ = 0;
    }

    void ProShopSale() override {
        scrollList_->Update();
        // Quantities from 0 to Num() make Num() + 1 choices, so a stock of 3 passes 4.
        if (ItemData* item = scrollList_->GetSelectItem()) PageLR(item->workValue_, item->Num() + 1);
    }

    int PickedValue() const override {
        int value = 0;
        for (const ItemData* item : scrollList_->list_) value += item->workValue_ * item->SaleValue();
        return value;
    }

    void HandOverPicked() override {
        // The exchange reads the quantity and zeroes it in one step: 5 in stock with 2 picked
        // leaves 3 and nothing picked.
        for (ItemData* item : scrollList_->list_) item->SetNum(item->Num() - std::exchange(item->workValue_, 0));
    }

    RectF DrawGoods(Graphics& g) override {
        return DrawItemList(g, *scrollList_, 0, false, [&](float w, float h) {
            DrawLabel(g, 11, "アイテム売却", 4, h / 2);
            DrawMoney(g, w, h);
        });
    }

    ItemListPtr scrollList_;
};

/// Sells the marked pieces. Locked ones and those in a deck can't be marked.
class EquipSaleScreen : public SaleScreen {
public:
    EquipSaleScreen() : SaleScreen("装備を選択") {}

private:
    void ListGoods() override {
        // The marks are stored in the pieces, so they are cleared before the grid shows them.
        ResetEquipMarks();
        CreateEquipGrid(*this, scrollList_, SortEquips());
    }

    void ProShopSale() override {
        const auto piece = UpdateEquipGrid(*this, *scrollList_);
        if (!piece) return;
        // The lock is tested first, so a piece that is both locked and in use gives the lock
        // message.
        if (piece->lock_) {
            Toast::Add("ロックされています");
        } else if (piece->use_) {
            Toast::Add("装備中です");
        } else {
            piece->select_ = !piece->select_;
        }
    }

    int PickedValue() const override {
        int value = 0;
        for (const auto& piece : scrollList_->list_) value += piece->select_ ? piece->SaleValue() : 0;
        return value;
    }

    void HandOverPicked() override {
        TakePickedEquips(*scrollList_);
        scrollList_->Set(0);
    }

    RectF DrawGoods(Graphics& g) override {
        const RectF area = EquipGridArea(*scrollList_);
        DrawEquipGridTitle(g, {area.X + 1, area.Y, area.W, area.H}, "装備売却",
                           [&](float w, float h) { DrawMoney(g, w, h); });
        return DrawEnhanceEquipScroll(g, area, *scrollList_, true, false, false);
    }

    EquipGridPtr scrollList_;
};

}  // namespace

SubForm::Ptr SubForm::CreateShopSaleItem() {
    return std::make_shared<ItemSaleScreen>();
}

SubForm::Ptr SubForm::CreateShopSaleEquip() {
    return std::make_shared<EquipSaleScreen>();
}

}  // namespace kabbit::form
