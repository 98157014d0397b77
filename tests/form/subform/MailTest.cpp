/*
 * Fills the mailbox directly or through a stamp card, claims rows by tap or key, and checks what
 * was received and what stays behind. A claimed row leaves the list and those below move up, so
 * the same row number means another mail the next time.
 */
#include "data/ItemData.h"
#include "ext/util/Lib.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

/// The mailbox, and the stamp cards that fill it.
class MailTest : public MenuFixture {
protected:
    void ClaimRow(int row) { TapTwice(120, 45 + 30 * row); }
    void CloseCard() { driver.Tap(160, 158); }
};

TEST_F(MailTest, AClaimIsSavedAndRefusedOnlyAtTheCap) {
    // Item 2 and the tickets are both one short of their caps. Claiming row 0 takes the daily mail
    // and brings the item to 99; the figure mail has then moved up to row 1 and brings the tickets
    // to 10000. The advertisement and terrain mails are left, and the second round refuses both.
    Xls::ItemDataList()[2].SetNum(98);
    User().SetTicket(9999);
    User().mail_ = {Mail::Daily(2), Mail::Ad(2), Mail::Figure(0), Mail::Terrain(0)};
    Open(SubForm::CreateMail(nullptr));
    ClaimRow(0);
    ClaimRow(1);
    EXPECT_EQ(LastToast(), "");
    ClaimRow(0);
    ClaimRow(1);
    EXPECT_EQ(LastToast(), "これ以上獲得出来ません");

    Restart();
    EXPECT_EQ(Xls::ItemDataList()[2].Num(), 99);
    EXPECT_EQ(User().Ticket(), 10000);
    ASSERT_EQ(User().mail_.size(), 2U);
    EXPECT_EQ(User().mail_[0].type_, Mail::TYPE_AD);
    EXPECT_EQ(User().mail_[1].type_, Mail::TYPE_TERRAIN);
}

TEST_F(MailTest, NothingIsSelectedAfterTheLastRowIsClaimed) {
    User().mail_.assign(3, Mail::Figure(0));
    Open(SubForm::CreateMail(nullptr));
    ClaimRow(2);
    // With no row selected, Return must claim nothing: 2 mails stay until Up selects one again.
    driver.Key(platform::Key::Return);
    EXPECT_EQ(User().mail_.size(), 2U);

    driver.Key(platform::Key::Up);
    driver.Key(platform::Key::Return);
    EXPECT_EQ(User().mail_.size(), 1U);
    ClaimRow(0);
    driver.Key(platform::Key::Return);
    EXPECT_TRUE(User().mail_.empty());
}

TEST_F(MailTest, TheTenthDailyStampMailsEachItemAndRenewsTheCardOnceItHasLeft) {
    StampSheet& card = *User().dailyStampSheet_;
    // Marks every cell but the last, so the next stamp completes the card.
    for (StampSheet::Sheet& cell : card.sheet_) cell.isGet_ = &cell != &card.sheet_.back();
    card.lastGetTime_ = 0;
    card.sheet_.back().itemId_ = 0;
    const int count = card.sheet_.back().Item().dailyNum_;
    ASSERT_GT(count, 1);
    User().mail_.clear();

    Open(SubForm::CreateStampSheet(card));
    driver.Wait(50);
    CloseCard();
    driver.Wait(100);
    EXPECT_TRUE(card.sheet_.back().isGet_);
    // The last cell is stamped, but the mails wait until the card is closed.
    EXPECT_TRUE(User().mail_.empty());

    CloseCard();
    ASSERT_TRUE(driver.WaitFor("title"));
    Restart();
    // One mail arrives for each unit of the item's daily number, not one for the whole stamp.
    ASSERT_EQ(std::ssize(User().mail_), count);
    EXPECT_EQ(User().mail_.back().get_.id_, 0);
    EXPECT_EQ(User().dailyStampSheet_->lastGetTime_, Lib::DateNowValue());
    for (const StampSheet::Sheet& cell : User().dailyStampSheet_->sheet_) EXPECT_FALSE(cell.isGet_);
}

}  // namespace
}  // namespace kabbit
