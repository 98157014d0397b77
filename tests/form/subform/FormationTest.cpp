/*
 * Checks the formation screen: filling and emptying a deck's slots by tap, the refusals, the new
 * badges and the charges restored on continuing. A tap on a slot row picks what the list below
 * offers, and a second tap on a list entry sets or removes it. The deck belongs to the user data,
 * so the tests read the outcome there and not from the screen.
 */
#include "data/FighterModel.h"
#include "game/MenuItem.h"
#include "main/Xls.h"
#include "support/MenuFixture.h"

namespace kabbit {
namespace {

constexpr int UNIT_ROW = 33;
constexpr int EQUIP_ROW = 73;
constexpr int LIST_ROW = 105;
/// The three buildings come first.
constexpr int FIRST_UNIT = 3;

class FormationTest : public MenuFixture {
protected:
    static DeckManager& Decks() { return User().deckManager_; }
    // Centres a row of MaxLength slots, 26 units apart, on x = 160. With nine slots, for example,
    // index 4 would lie at 160 and index 0 at 56.
    static float Column(int index) { return 160 + 13 * (2 * index + 1 - MenuItem::MaxLength()); }
    static int Filled(int row) {
        const auto slots = Decks().GetForce()[row];
        return std::ssize(slots) - std::count(slots.begin(), slots.end(), nullptr);
    }
    void Leave() { driver.Tap(263, 168); }
};

TEST_F(FormationTest, SecondTapInTheListSetsOrRemovesUntilTheRowIsFull) {
    User().equips_.clear();
    // One piece more than the row can hold, so the last one must be turned away.
    for (int model = 0; model <= MenuItem::EquipMax(); ++model) Get::Equip(model, 1).Reflect();
    Open(SubForm::CreateFormation(false, false));
    driver.Tap(Column(0), EQUIP_ROW);

    driver.Tap(Column(1), LIST_ROW);
    EXPECT_EQ(Filled(FORCE_EQUIPS), 0);
    driver.Tap(Column(1), LIST_ROW);
    EXPECT_TRUE(Decks().IsSet(UnitObj(User().equips_[1])));
    TapTwice(Column(1), LIST_ROW);
    EXPECT_EQ(Filled(FORCE_EQUIPS), 0);

    for (int i = 0; i <= MenuItem::EquipMax(); ++i) TapTwice(Column(i), LIST_ROW);
    EXPECT_EQ(Filled(FORCE_EQUIPS), MenuItem::EquipMax());
    EXPECT_FALSE(Decks().IsSet(UnitObj(User().equips_.back())));
}

TEST_F(FormationTest, BuildingsStayAndADeckWithoutKabbitCannotLeave) {
    int closed = 0;
    Open(SubForm::CreateFormation(false, false)).closeEvent_ = [&] { ++closed; };
    const int filled = Filled(FORCE_UNITS);
    TapTwice(Column(0), UNIT_ROW);
    EXPECT_EQ(LastToast(), "はずせません");
    EXPECT_EQ(Filled(FORCE_UNITS), filled);

    // One tap picks the slot, and each further one removes the unit that has moved up into it.
    for (int tap = 0; tap <= filled - FIRST_UNIT; ++tap) driver.Tap(Column(FIRST_UNIT), UNIT_ROW);
    EXPECT_EQ(Filled(FORCE_UNITS), FIRST_UNIT);
    // The deck has only its buildings now, so leaving is refused and closeEvent_ must not run.
    Leave();
    EXPECT_EQ(LastToast(), "Kabbitを設定してください");
    EXPECT_EQ(closed, 0);

    driver.Tap(Column(1) + 66, 9);
    EXPECT_EQ(Decks().focus_, 1) << "the second tab, whose deck still has its units";
    Leave();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(driver.Screen(), "title");
}

TEST_F(FormationTest, OnlyWhatWasOnScreenLosesItsBadge) {
    Xls::FighterModelList()[0].new_ = true;
    for (const auto& piece : User().equips_) piece->new_ = true;
    Open(SubForm::CreateFormation(false, false));
    // Switches the list from units to equipment. The units have been seen and lose their badge
    // here, while the pieces keep theirs until this list is left in turn.
    driver.Tap(Column(MenuItem::EquipMax() - 1), EQUIP_ROW);
    EXPECT_FALSE(Xls::FighterModelList()[0].new_);
    EXPECT_TRUE(User().equips_[1]->new_);

    Leave();
    EXPECT_FALSE(User().equips_[1]->new_);
    // The last piece lay outside the visible part of the list.
    EXPECT_TRUE(User().equips_.back()->new_);
}

TEST_F(FormationTest, ContinuingRestoresTheSavedCharges) {
    Equip& saved = *User().equips_[0];
    Equip& other = *User().equips_[1];
    saved.magicTime_ = 70;
    User().equipStocks_ = {EquipStock(saved)};
    // Overwrites both charges after the stock was taken, so a 70 can come only from the stock. A
    // piece without one is set to 0.
    saved.magicTime_ = other.magicTime_ = 200;

    Open(SubForm::CreateFormation(true, false));
    EXPECT_EQ(saved.magicTime_, 70);
    EXPECT_EQ(other.magicTime_, 0);
}

TEST_F(FormationTest, ThePictureBookOpensOverItAndComesBack) {
    Open(SubForm::CreateFormation(false, false));
    driver.TapText("図鑑");
    EXPECT_EQ(driver.Screen(), "picture");
    driver.TapText("戻る");
    EXPECT_EQ(driver.Screen(), "formation");
}

}  // namespace
}  // namespace kabbit
