/*
 * Draws fortunes with tickets and with ticket items, on screen and through Fortune directly, and
 * checks their number, price, prizes, bonus and saving. The fixture takes away items, money and
 * two upgrades, and OnlyMoneyPrizes gives the whole table one amount, so what is earned shows the
 * multiplier alone. On screen the tap on a button draws at once, and WatchReveal then leads back
 * to where the next drawing can start.
 */
#include <algorithm>

#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "form/parts/Fortune.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

constexpr int TOP_RANK = 4;
constexpr int REVEAL_FRAMES = 300;

/// No figures are to be won, no items are owned, and money prizes get no upgrade.
class FortuneTest : public MenuFixture {
protected:
    FortuneTest() {
        ShopData::Types[ShopData::OPEN_COLLECTION].front()->lv_ = 0;
        ShopData::Types[ShopData::GACHA_MONEY_UP].front()->lv_ = 0;
        for (ItemData& item : Xls::ItemDataList()) item.SetNum(0);
        S::System::Int::SetGachaCount(0);
        User().SetMoney(0);
    }

    // Finds an item by its type and the number of fortunes it gives. The reference is into the
    // live table, so SetNum on it changes what the user owns; a missing item throws rather than
    // letting the test go on with a wrong one.
    static ItemData& Ticket(int type, int fortunes) {
        for (ItemData& item : Xls::ItemDataList()) {
            if (item.type_ == type && item.value2_ == fortunes) return item;
        }
        throw std::runtime_error("no such ticket");
    }

    static void OnlyMoneyPrizes(int amount) {
        for (Gacha& row : Xls::GachaList()) {
            row.type_ = Gacha::TYPE_MONEY;
            // Both entries are equal, so the prize is the same whichever is used.
            row.value_ = {amount, amount};
        }
    }

    void DrawOne() { driver.Tap(100, 142); }
    void DrawMany() { driver.Tap(220, 142); }
    void WatchReveal() {
        driver.Wait(REVEAL_FRAMES);
        driver.Tap(160, 168);
        driver.Wait(25);
        driver.Tap(160, 168);
    }
};

TEST_F(FortuneTest, DrawsAsManyAsCanBePaidForUpToTen) {
    OnlyMoneyPrizes(10);
    Open(SubForm::CreateGacha(nullptr));
    struct Case {
        int tickets;
        bool many;
        int drawn;
    };
    // A drawing costs 100 tickets: 99 buy none, 250 buy two at most and leave 50, and 1500 stop at
    // ten and leave 500.
    for (const Case c : {Case{99, false, 0}, {99, true, 0}, {250, false, 1}, {250, true, 2}, {1500, true, 10}}) {
        SCOPED_TRACE(c.tickets);
        S::System::Int::SetGachaCount(0);
        User().SetTicket(c.tickets);
        c.many ? DrawMany() : DrawOne();
        if (c.drawn > 0) {
            // A tap on the button during the reveal must not draw again, or the count below would
            // be too high.
            DrawOne();
            WatchReveal();
        }
        EXPECT_EQ(S::System::Int::GachaCount(), c.drawn);
        EXPECT_EQ(User().Ticket(), c.tickets - 100 * c.drawn);
    }
    driver.Tap(160, 168);
    EXPECT_EQ(driver.Screen(), "title");
}

TEST_F(FortuneTest, AMoneyTicketMultipliesItsPrizesAndIsSavedBeforeTheReveal) {
    OnlyMoneyPrizes(150);
    Ticket(ItemData::TYPE_GACHA_MONEY, 3).SetNum(2);
    Open(SubForm::CreateGacha(nullptr));
    driver.Tap(220, 168);
    ASSERT_EQ(driver.Screen(), "gacha_ticket");
    // Closes the ticket screen without a choice, which must use up nothing.
    driver.Tap(160, 168);
    EXPECT_EQ(Ticket(ItemData::TYPE_GACHA_MONEY, 3).Num(), 2);

    driver.Tap(220, 168);
    TapTwice(160, 44);
    ASSERT_EQ(driver.Screen(), "gacha");
    Restart();
    // Each of the three prizes of 150 pays 187, a quarter more with the fraction dropped. The
    // restart came before the reveal was over, so the prizes were already saved.
    EXPECT_EQ(User().Money(), 3 * 187);
    EXPECT_EQ(User().Ticket(), 4200);
    EXPECT_EQ(Ticket(ItemData::TYPE_GACHA_MONEY, 3).Num(), 1);
    EXPECT_EQ(S::System::Int::GachaCount(), 3);
}

TEST_F(FortuneTest, OnlyABonusGetsABannerAndTheLastTicketTakesItsButtonAway) {
    OnlyMoneyPrizes(10);
    Ticket(ItemData::TYPE_GACHA_MONEY, 10).SetNum(1);
    Ticket(ItemData::TYPE_GACHA_RARE, 10).SetNum(1);
    Open(SubForm::CreateGacha(nullptr));
    for (const bool banner : {true, false}) {
        driver.Tap(220, 168);
        // The first row serves both rounds, because the item used up in the first round leaves the
        // list.
        TapTwice(160, 44);
        WatchReveal();
        EXPECT_EQ(Heard("se_bonus2"), banner);
    }
    // Ten prizes of 10 came to 300 with the money ticket, three times the amount, and to a plain
    // 100 with the other.
    EXPECT_EQ(User().Money(), 300 + 100);
    driver.Tap(220, 168);
    EXPECT_EQ(driver.Screen(), "gacha");
}

TEST_F(FortuneTest, TenFortunesHoldThreeOfMoneyAndALuckyTicketOneOfTheTopRank) {
    // Prizes are random, so one lucky round would prove little; each of the 20 has to meet both
    // minimums.
    for (int round = 0; round < 20; ++round) {
        const Fortune fortune = Fortune::Redeem(Ticket(ItemData::TYPE_GACHA_RARE, 10));
        EXPECT_EQ(fortune.prizes_.size(), 10U);
        EXPECT_GE(std::ranges::count(fortune.prizes_, Get::TYPE_MONEY, &Get::type_), 3);
        EXPECT_GE(std::ranges::count(fortune.prizes_, TOP_RANK, &Get::rare_), 1);
    }
}

TEST_F(FortuneTest, AboutAQuarterOfPaidDrawingsGetABonusAndSmallOnesMostOften) {
    OnlyMoneyPrizes(100);
    std::array<int, Fortune::BonusRate.size()> hits{};
    for (int round = 0; round < 220; ++round) {
        const Fortune fortune = Fortune::Buy(1);
        ++hits.at(fortune.gachaBonusRate_);
        EXPECT_EQ(fortune.prizes_.at(0).value_, 100 * Fortune::BonusRate[fortune.gachaBonusRate_].rate);
    }
    // Of 220 drawings 135 to 185 may go without a bonus, a margin wide enough for chance. The
    // expected 60 with one are about 27 in a hundred.
    EXPECT_NEAR(hits[Fortune::NO_BONUS], 160, 25);
    EXPECT_GT(hits[1], hits[4]);
}

}  // namespace
}  // namespace kabbit
