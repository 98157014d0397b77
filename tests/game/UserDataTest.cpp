/*
 * Checks the data a user keeps between battles: currencies and their counters, stat bonuses,
 * prizes, mail and stamp cards, and the stored record that holds them. Prizes are built with Get
 * and take effect when Reflect is called, which is also where limits and unknown ids show. For the
 * record, Stored and Restore send the user through ReadWrite in memory, so tests can compare
 * bytes, shorten them or damage a value before reading it back.
 */
#include <set>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "game/UserData.h"
#include "playtest/AdvancedSave.h"
#include "support/UserFixture.h"

namespace kabbit {
namespace {

// The same ReadWrite serves both directions; the kind of stream decides whether it stores or
// loads.
Bytes Stored(UserData& user) {
    ByteArrayOutputStream out;
    user.ReadWrite(out);
    return out.ToByteArray();
}

void Restore(UserData& user, ByteSpan bytes) {
    ByteArrayInputStream in(bytes);
    user.ReadWrite(in);
}

using UserDataTest = UserFixture;

TEST_F(UserDataTest, CurrenciesStayWithinTheirCapsAndTheCountersFollow) {
    User().SetMoney(60000);
    User().InitPointAnime(true);
    const PointAnime& counter = User().pointAnimes_[UserData::POINT_MONEY];
    // The counter begins at 0 although the user already owns 60000, as it has yet to run up to
    // that amount.
    EXPECT_EQ(counter.Point(), 0);

    Get::Money(50000).Reflect();
    EXPECT_EQ(User().Money(), 100000);
    // The money jumps to its cap at once, since 60000 + 50000 is over 100000, while the counter
    // starts from the former amount.
    EXPECT_EQ(counter.Point(), 60000);
    // Lets the counter finish its run, so that the next gain starts from 100000.
    for (int i = 0; i < PointAnime::Length; ++i) User().Update();
    Get::Money(1).Reflect();
    EXPECT_EQ(counter.Point(), 100000);

    Get::Ticket(20000).Reflect();
    EXPECT_TRUE(User().IsTicketMax());
    EXPECT_EQ(User().Ticket(), 10000);
    User().SetTicket(-5);
    EXPECT_EQ(User().Ticket(), 0);
}

TEST_F(UserDataTest, PurchasesAndFiguresAddUpToTheStatPercentages) {
    ShopData& hp = *ShopData::Types[ShopData::PARAM_HP_UP].front();
    hp.lv_ = 3;
    for (int god = 0; god < 3; ++god) Get::Picture(god, Get::PICTURE_AUREN).Reflect();
    const int figureTypes[] = {4, 5, -1};
    for (int id = 0; id < 3; ++id) {
        Xls::EnemyModelList()[id].figureType_ = figureTypes[id];
        Get::Picture(id, Get::PICTURE_ENEMY).Reflect();
    }
    User().Update();
    User().Update();
    // The second entry is the purchase's own value, so the 6 and the 1 come from the pictures.
    EXPECT_EQ(User().unitRatio_, (std::array{6, hp.Value(false), 0, 0, 1}));
}

TEST_F(UserDataTest, AnAdvancedSaveComesBackWholeAfterARestart) {
    playtest::MakeAdvancedSave();
    User().shrineBoost_.Active(ItemOfType(ItemData::TYPE_SHRINE_BOOST));
    User().equipStocks_.emplace_back(*User().equips_.front());
    // Not part of the record: after the restart the wait is expected to be 0.
    User().adWait_ = 30000;
    AppData::GetInstance().SaveSystem();
    // Comparing whole records covers fields that are not checked one by one below.
    const Bytes before = Stored(User());
    const int tilt = User().dailyStampSheet_->sheet_[3].angle_;

    driver.Restart();
    EXPECT_EQ(Stored(User()), before);
    EXPECT_EQ(User().Money(), 60000);
    EXPECT_EQ(User().mail_.at(3).arg_, (std::vector{0, 0, 1}));
    EXPECT_EQ(User().dailyStampSheet_->sheet_[3].angle_, tilt);
    EXPECT_EQ(User().aurenAchieve_.achieveCount_, 23);
    EXPECT_TRUE(User().shrineBoost_.IsActive());
    EXPECT_EQ(User().adWait_, 0);

    // The rules are not stored, so these show that they were bound again.
    EXPECT_EQ(User().stamina_.TimeMax(), 1800000);
    User().work_[Work::TYPE_TICKET].lv_[Work::Data::TYPE_STOCK] = Work::LV_MAX;
    EXPECT_EQ(User().work_[Work::TYPE_TICKET].ValueMax(), 5000);
    EXPECT_GT(User().equips_.front()->lvo_.AddExp(1000000), 0);
}

TEST_F(UserDataTest, ARecordFromBeforeStampsAndBoostsStillLoads) {
    User().SetMoney(123);
    User().aurenAchieve_.achieveCount_ = 9;
    // Stores the later fields on their own just to learn their length, which is then cut from the
    // end of a full record. This works as long as ReadWrite puts these fields last, and while both
    // cards are empty and so equally long.
    ByteArrayOutputStream added;
    Lib::ReadWriteSystem(added, User().aurenAchieve_);
    for (int card = 0; card < 2; ++card) Lib::ReadWrite(added, User().adStampSheet_);
    for (int boost = 0; boost < 3; ++boost) Lib::ReadWrite(added, User().shrineBoost_);
    Bytes old = Stored(User());
    old.resize(old.size() - added.Size());

    UserData loaded;
    Restore(loaded, old);
    EXPECT_EQ(loaded.Money(), 123);
    // The count of 9 was in the part that was cut off, so it falls back to 0.
    EXPECT_EQ(loaded.aurenAchieve_.achieveCount_, 0);
    EXPECT_FALSE(loaded.dailyStampSheet_);
}

TEST_F(UserDataTest, StoredLengthsAndIndicesThatMakeNoSenseAreRefused) {
    // Each entry breaks one rule of the record: a list of the wrong length, a type, level or index
    // out of range, a null piece or an empty stamp card.
    const std::vector<void (*)(UserData&)> damages{
        [](UserData& user) { user.point_.pop_back(); },
        [](UserData& user) { user.work_.pop_back(); },
        [](UserData& user) { user.work_[0].type_ = 7; },
        [](UserData& user) { user.work_[1].lv_.pop_back(); },
        [](UserData& user) { user.work_[1].lv_[Work::Data::TYPE_SPEED] = 500; },
        [](UserData& user) { user.deckManager_.focus_ = 1; },
        [](UserData& user) { user.equips_.push_back(nullptr); },
        [](UserData& user) { user.adStampSheet_.emplace(); },
    };
    for (std::size_t i = 0; i < damages.size(); ++i) {
        UserData user;
        user.Init();
        damages[i](user);
        // Writing is kept outside the check, so the error has to come from reading.
        const Bytes bytes = Stored(user);
        EXPECT_THROW(Restore(user, bytes), RecordFormatError) << "case " << i;
    }
}

TEST_F(UserDataTest, IdsThatLeftTheTablesRaiseErrors) {
    constexpr int GONE = 9999;
    // Building a prize with an unknown id is allowed; the lookup fails when the prize is handed
    // out.
    for (const Get& prize : {Get::Item(GONE, 1), Get::Equip(GONE, 1), Get::Picture(GONE, Get::PICTURE_TERRAIN)}) {
        EXPECT_THROW(prize.Reflect(), std::out_of_range);
    }
    // The failed prize must not leave a piece behind.
    EXPECT_TRUE(User().equips_.empty());
    EXPECT_THROW(Equip(GONE, 1).ValueF(), std::out_of_range);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_THROW((Boost{GONE, 5}.Value()), std::out_of_range);
}

TEST_F(UserDataTest, PrizesStopAtTheirCaps) {
    ItemData& item = Xls::ItemDataList()[0];
    item.SetNum(97);
    Get::Item(0, 5).Reflect();
    // 97 + 5 would be 102, so the number stops at 99.
    EXPECT_EQ(item.Num(), 99);

    User().stamina_.SetValue(1);
    Get::Stamina(2).Reflect();
    EXPECT_EQ(User().stamina_.Value(), 3);
    Get::Stamina(20).Reflect();
    EXPECT_EQ(User().stamina_.Value(), 5);
}

TEST_F(UserDataTest, AFirstClearEarnsTheSecondCheapestCoupon) {
    std::vector<int> coupons;
    for (ItemData& item : Xls::ItemDataList()) {
        if (item.type_ != ItemData::TYPE_AD) continue;
        // Makes a higher id cheaper, so putting each new one in front leaves the list sorted from
        // cheapest up, provided the table runs by rising id. Ids 3 and 7 would cost 997 and 993,
        // and 7 would come first.
        item.value_ = 1000 - item.id_;
        coupons.insert(coupons.begin(), item.id_);
    }
    EXPECT_EQ(Mail::StageClear(2, 3, false).get_.id_, coupons.at(0));
    EXPECT_EQ(Mail::StageClear(2, 3, true).get_.id_, coupons.at(1));
}

TEST_F(UserDataTest, AStampCardRepeatsPrizesOnlyWhenItRunsOut) {
    const auto prizes = [](int type) {
        // A multiset keeps duplicates, so the checks can count how often a prize appears.
        std::multiset<int> ids;
        for (const auto& stamp : StampSheet(type).sheet_) ids.insert(stamp.itemId_);
        return ids;
    };
    for (ItemData& item : Xls::ItemDataList()) {
        // Leaves twelve candidates for the advertisement card and four for the daily one, as id 4
        // has a ratio but a number of 0.
        item.adRatio_ = item.id_ < 12 ? 30 : 0;
        item.dailyRatio_ = item.id_ < 5 ? 30 : 0;
        item.dailyNum_ = item.id_ == 4 ? 0 : 1;
    }

    const auto ad = prizes(StampSheet::TYPE_AD);
    // Twelve candidates are enough to give ten different prizes without drawing any of them twice.
    EXPECT_EQ(std::set(ad.begin(), ad.end()).size(), 10U);
    EXPECT_LT(*ad.rbegin(), 12);

    const auto daily = prizes(StampSheet::TYPE_DAILY);
    // Four candidates cannot fill a daily card once each, so they repeat, and evenly enough that
    // each appears at least twice.
    for (int id = 0; id < 4; ++id) EXPECT_GE(daily.count(id), 2U);
    EXPECT_LT(*daily.rbegin(), 4);

    // With no candidate left at all, building the card has to fail instead of searching forever.
    for (ItemData& item : Xls::ItemDataList()) item.adRatio_ = 0;
    EXPECT_THROW(prizes(StampSheet::TYPE_AD), std::runtime_error);
}

}  // namespace
}  // namespace kabbit
