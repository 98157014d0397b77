/*
 * Makes deals by touch and compares everything the player owns before and after. A Deal's prepare
 * function arranges the save and returns the differences it expects, and its taps then carry the
 * deal out. Holdings() reads the whole ledger, so a change in an entry that the deal doesn't
 * mention fails the test too. The expected ledger is worked out after preparing and before the
 * first tap, and it has to hold again after two restarts.
 */
#include <map>

#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "form/parts/ShopGoods.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/AdvancedSave.h"
#include "support/FlowFixture.h"

namespace kabbit {
namespace {

/// What the player owns, or how that has changed.
using Ledger = std::map<std::string, double>;

struct Tap {
    float x, y;
    int times = 1;
};

struct Deal {
    const char* name;
    /// Sets the scene, and says what the taps should change.
    Ledger (*prepare)(UserData& user);
    std::vector<Tap> taps;
};

constexpr Tap SHOP{50, 99};
constexpr Tap SMITHY{50, 159};
constexpr Tap FORTUNES{266, 160};
constexpr Tap MAIL{300, 160};
constexpr Tap ITEM_BOX{198, 160};

const Deal DEALS[] = {
    {"Purchase",
     [](UserData&) {
         // The cost is read before the taps, because the purchase has to charge the price that is
         // listed at that moment.
         return Ledger{{"money", -ShopGoods::Listed().front()->Cost()}, {"upgrades", 1}};
     },
     {SHOP, {160, 62}, {70, 45, 2}}},
    {"EquipmentSale",
     [](UserData& user) {
         // A single piece at level 3 is all the equipment there is, so selling it takes away one
         // piece and three piece levels. The sale upgrades go to 0 because they would move the
         // price away from 150.
         user.equips_ = {std::make_shared<Equip>(0, 3)};
         for (ShopData* upgrade : ShopData::Types[ShopData::SHOP_SALE_UP]) upgrade->lv_ = 0;
         return Ledger{{"money", 150}, {"pieces", -1}, {"piece levels", -3}};
     },
     {SHOP, {160, 118}, {90, 44}, {214, 167, 2}}},
    {"ItemSale",
     [](UserData&) {
         for (ShopData* upgrade : ShopData::Types[ShopData::SHOP_SALE_UP]) upgrade->lv_ = 0;
         ItemData& first = Xls::ItemDataList()[0];
         // Five are owned and one sale is expected to take just one, so selling the whole pile
         // would show.
         first.SetNum(5);
         return Ledger{{"money", first.SaleValue()}, {"items", -1}};
     },
     {SHOP, {160, 90}, {264, 42}, {220, 166, 2}}},
    {"Drawing",
     [](UserData&) {
         ShopData::Types[ShopData::OPEN_COLLECTION].front()->lv_ = 0;
         // Making all prizes the same takes chance out of the test: whichever is drawn, one item
         // is added.
         for (Gacha& prize : Xls::GachaList()) {
             prize.type_ = Gacha::TYPE_ITEM;
             prize.value_ = {0, 1};
         }
         return Ledger{{"tickets", -100}, {"fortunes", 1}, {"items", 1}};
     },
     {FORTUNES, {100, 142}}},
    {"Enhancement",
     [](UserData& user) {
         user.equips_ = {std::make_shared<Equip>(0, 1)};
         return Ledger{{"items", -1}, {"piece levels", 1}};
     },
     {SMITHY, {160, 106}, {90, 44, 2}, {213, 140}}},
    {"Claim",
     [](UserData& user) {
         // There are two equal mails, so a double tap that claimed both would show up as -2 mails
         // and 160 tickets.
         user.mail_.assign(2, Mail::LvupEnd(0, Get::Ticket(80)));
         return Ledger{{"mails", -1}, {"tickets", 80}};
     },
     {MAIL, {120, 45, 2}}},
    {"ItemUse",
     [](UserData& user) {
         user.stamina_.SetValue(0);
         ItemData* food = nullptr;
         // Only the first stamina item is owned, and twice, so the first row of the box must be
         // this one and one is left after use. Comparing addresses picks out that entry even if
         // others share its type.
         for (ItemData& item : Xls::ItemDataList()) {
             if (!food && item.type_ == ItemData::TYPE_STAMINA) food = &item;
             item.SetNum(&item == food ? 2 : 0);
         }
         return Ledger{{"items", -1}, {"stamina", food->StaminaValue()}};
     },
     {ITEM_BOX, {100, 42, 2}}},
};

/// One deal of each kind, made by touch from the main menu, is in the save at once and exactly once.
class LedgerTest : public FlowFixture, public ::testing::WithParamInterface<Deal> {
protected:
    static Ledger Holdings() {
        Ledger owned{{"money", User().Money()},
                     {"tickets", User().Ticket()},
                     {"stamina", User().stamina_.Value()},
                     {"mails", User().mail_.size()},
                     {"pieces", User().equips_.size()},
                     {"fortunes", S::System::Int::GachaCount()},
                     {"piece levels", 0}};
        // The sums count amounts and levels over whole tables, not single entries, so a deal has
        // to change the total by exactly its own step.
        for (const auto& piece : User().equips_) owned["piece levels"] += piece->lvo_.lv_;
        for (const ItemData& item : Xls::ItemDataList()) owned["items"] += item.Num();
        for (const ShopData& upgrade : Xls::ShopDataList()) owned["upgrades"] += upgrade.lv_;
        return owned;
    }
};

TEST_P(LedgerTest, NothingIsLostOrDoubled) {
    playtest::MakeAdvancedSave();
    const Ledger change = GetParam().prepare(User());
    AppData::GetInstance().SaveSystem();
    Ledger expected = Holdings();
    // Unlike the [] operator, at() throws for an entry that Holdings() doesn't have, so a misspelt
    // name can't slip in as a new entry.
    for (const auto& [entry, amount] : change) expected.at(entry) += amount;

    OpenMainMenu();
    for (const Tap& tap : GetParam().taps) {
        // Repeated taps follow one another without the pause that comes between places, as an
        // impatient double tap would.
        for (int i = 0; i < tap.times; ++i) driver.Tap(tap.x, tap.y);
        driver.Wait(30);
    }
    EXPECT_EQ(Holdings(), expected) << "on " << driver.Screen();
    // The first restart shows that the deal was saved. The second shows that loading and opening
    // the menu don't themselves add or lose something.
    for (int start = 0; start < 2; ++start) {
        driver.Restart();
        OpenMainMenu();
        EXPECT_EQ(Holdings(), expected);
    }
}

// GoogleTest finds this through the namespace of Deal, so it has to stay beside it. Without it, a
// failing parameter would be printed as raw bytes.
void PrintTo(const Deal& deal, std::ostream* out) {
    *out << deal.name;
}

INSTANTIATE_TEST_SUITE_P(Deals, LedgerTest, ::testing::ValuesIn(DEALS));

}  // namespace
}  // namespace kabbit
