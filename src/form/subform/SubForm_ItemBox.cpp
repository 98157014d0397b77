/*
 * Lists the player's items and uses the selected one when it is pushed. ProItemBox picks the
 * handler by item type; each handler first checks whether the item can be used now, then applies
 * its effect, and leaves the countdown and the save to Spend. An advertisement ticket takes a
 * detour through a pushed reward screen, whose callback does the rest. Items with a use elsewhere
 * get a hint from DrawUse, while DrawStock shows either the count or a running wait.
 */
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/ui/Toast.h"
#include "form/SubForm.h"
#include "form/parts/Buttons.h"
#include "form/parts/Current.h"
#include "form/parts/ItemList.h"
#include "form/parts/MailGetEffect.h"
#include "form/parts/Texts.h"
#include "game/Colors.h"
#include "game/UserData.h"
#include "library/ui/Motion.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::form {
namespace {

/// Milliseconds from one advertisement's reward until the next may be watched.
constexpr int AD_WAIT = 30000;
constexpr int FONT_SIZE = 10;
constexpr int MARGIN = 4;

/// The id of the shop record that opens what a boost item hurries.
int BoostedFeature(const ItemData& item) {
    switch (item.type_) {
    case ItemData::TYPE_SHRINE_BOOST: return ShopData::ID_OPEN_SHRINE;
    case ItemData::TYPE_TAIYAKI_BOOST: return ShopData::ID_OPEN_WORK_SHOP;
    // Items that are no boost end up here as well, so the result means something only after
    // IsBoostType has been checked, as ProItemBox does.
    default: return ShopData::ID_OPEN_STRENGTH;
    }
}

/// The screen on which the item is used; null for those that are used in the item box.
const char* PlaceOfUse(const ItemData& item) {
    switch (item.type_) {
    case ItemData::TYPE_STRENGTH: return "トレーニング";
    case ItemData::TYPE_EQUIP_LV: return "鍛冶屋";
    case ItemData::TYPE_GACHA_MONEY:
    case ItemData::TYPE_GACHA_RARE: return "おみくじ";
    default: return nullptr;
    }
}

/// Lists the player's items, and uses stamina items, advertisement tickets and boosts on the spot.
class ItemBoxScreen : public SubForm {
public:
    explicit ItemBoxScreen(MenuForm* parent) : SubForm(TYPE_ITEM_BOX, parent) {
        SetProcess(&ItemBoxScreen::InitItemBox, &ItemBoxScreen::ProItemBox, &ItemBoxScreen::DrawItemBox);
    }

private:
    void InitItemBox() {
        CreateItemList(*this, scrollList_, DrawStock);
        CreateBackButton(button_);
    }

    void ProItemBox() {
        // Comes before the early returns so that a running effect goes on when nothing is pushed.
        mailGetEffects_.Update();
        scrollList_->Update();
        if (!IsPushSelect()) return;

        ItemData* item = scrollList_->GetSelectItem();
        // An item with a count of 0 is not used even when selected, which also keeps Spend from
        // going below 0.
        if (!item || item->Num() <= 0) return;
        if (item->type_ == ItemData::TYPE_STAMINA) {
            UseStamina(*item);
        } else if (item->type_ == ItemData::TYPE_AD) {
            UseAdTicket(*item);
        } else if (item->IsBoostType()) {
            UseBoost(*item);
        }
    }

    // Call it after the effect has been applied, so that the save comes last, and with a count of
    // at least 1.
    static void Spend(ItemData& item) {
        item.SetNum(item.Num() - 1);
        apdat_->SaveSystem();
    }

    void UseStamina(ItemData& item) {
        if (User().stamina_.IsMax()) return Toast::Add("スタミナ最大です");
        apdat_->PlaySe(R::Sound::SND_SE_PI4);
        const Get stamina = Get::Stamina(item.StaminaValue());
        stamina.Reflect();
        mailGetEffects_.Add(stamina);
        Spend(item);
    }

    void UseAdTicket(ItemData& item) {
        // Returns without a message; DrawStock is showing the remaining wait in this row.
        if (User().adWait_ > 0) return;
        if (User().IsTicketMax()) return Toast::Add("これ以上獲得出来ません");
        // Nothing is spent until the reward callback runs, so an advertisement that brings no
        // reward costs no item. The callback keeps a reference to the item, which must therefore
        // outlive the pushed screen.
        Push(CreateRewardAd([this, &item](const std::string&, double) {
            User().adWait_ = AD_WAIT;
            User().SetTicket(User().Ticket() + item.value_);
            Spend(item);
            if (User().adStampSheet_) Push(CreateStampSheet(*User().adStampSheet_));
        }));
    }

    static void UseBoost(ItemData& item) {
        // Relies on being called for boost items only; DrawStock, which gets every listed item,
        // tests the pointer for null.
        Boost& boost = *User().GetBoost(item);
        const int feature = BoostedFeature(item);
        // A negative feature has to be ruled out before it is used as an index into ShopDataList
        // below. A boost that is still running isn't restarted, and the item is kept.
        if (boost.IsActive() || feature < 0) return;
        if (!ShopData::CheckOpen(feature)) {
            return Toast::Add(LT("ショップで<0>を購入してください", Xls::ShopDataList()[feature].Name()));
        }
        boost.Active(item);
        Spend(item);
    }

    void DrawItemBox(Graphics& g) {
        const RectF explain = DrawItemList(g, *scrollList_, SlideX(), true, [&](float w, float h) {
            DrawLabel(g, FONT_SIZE, "アイテムBOX", MARGIN, h / 2);
            if (const ItemData* item = scrollList_->GetSelectItem()) DrawUse(g, *item, w, h);
            mailGetEffects_.Draw(g, w, h);
        });
        DrawButtonBelow(g, *button_, explain, 4);
    }

    /// What the item would fill, or where it can be used.
    static void DrawUse(Graphics& g, const ItemData& item, float w, float h) {
        if (const char* place = PlaceOfUse(item)) {
            g.SetColor(colors::YELLOW);
            Lib::DrawString(g, FONT_SIZE, LT("<0>で使用できます", LT(place)), w - MARGIN, h / 2,
                            ANCHOR_RIGHT | ANCHOR_MIDDLE);
        } else if (item.type_ == ItemData::TYPE_AD) {
            DrawTicket(g, w, h);
        } else if (item.type_ == ItemData::TYPE_STAMINA) {
            constexpr int DIGIT_DROP = 5;
            const Stamina& stamina = User().stamina_;
            // With 40 stamina, an item worth 20 and a maximum of 100, this reads 40+20/100 behind
            // the stamina picture.
            Lib::LinkDraw()
                .AddMotion(R::Com::Stamina(), 0, 0, 0, Motion::ALL_LAYERS, 2)
                .AddNum(R::Com::NumWhite(), ToInt(stamina.Value()), 0, DIGIT_DROP)
                .AddMotion(R::Com::NumGreen(), 0, DIGIT_DROP, Lib::GLYPH_PLUS)
                .AddNum(R::Com::NumGreen(), item.StaminaValue(), 0, DIGIT_DROP)
                .AddMotion(R::Com::NumWhite(), 0, DIGIT_DROP, Lib::GLYPH_SLASH)
                .AddNum(R::Com::NumWhite(), stamina.ValueMax(), 0, DIGIT_DROP)
                .Draw(g, w - MARGIN, h / 2, 16, ANCHOR_RIGHT | ANCHOR_MIDDLE);
        }
    }

    /// The count or, while the item can't be used, the time until it can.
    static void DrawStock(Graphics& g, const ItemData& item, float w, float h, bool /*isSelect*/) {
        constexpr int ANCHOR = ANCHOR_RIGHT | ANCHOR_MIDDLE;
        const Boost* boost = User().GetBoost(item);
        // adWait_ is in milliseconds and DrawTime takes seconds, so 30000 is drawn as 30 seconds.
        // activeTime_ goes in undivided and so counts in seconds.
        if (item.type_ == ItemData::TYPE_AD && User().adWait_ > 0) {
            Lib::DrawTime(g, User().adWait_ / 1000, w - MARGIN, h / 2, ANCHOR);
        } else if (boost && boost->IsActive()) {
            Lib::DrawTime(g, boost->activeTime_, w - MARGIN, h / 2, ANCHOR);
        } else {
            Lib::DrawString(g, FONT_SIZE, LT("<0>/<1>個", item.Num(), ItemData::MaxNum()), w - MARGIN, h / 2, ANCHOR);
        }
    }

    ItemListPtr scrollList_;
    ButtonPtr button_;
    MailGetEffects mailGetEffects_;
};

}  // namespace

SubForm::Ptr SubForm::CreateItemBox(MenuForm* parent) {
    return std::make_shared<ItemBoxScreen>(parent);
}

}  // namespace kabbit::form
