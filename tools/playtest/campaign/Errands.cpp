/*
 * Does the chores between battles by tapping through the menus, while reading the game's own data
 * to decide what to tap. The errands started by RunAll each go through Navigator::Run, which
 * returns to the main menu first and repeats the errand when a report interrupts it. An errand
 * must therefore judge the present state afresh and cope with having been half done. Loops that
 * press until something changes compare a level or the tickets around the press and throw if
 * nothing moved. Depart comes last, as it leaves the menus for the battle.
 */
#include "playtest/campaign/Errands.h"

#include <algorithm>

#include "data/Ability.h"
#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "form/MenuForm.h"
#include "form/menu/MenuBadges.h"
#include "form/parts/ShopGoods.h"
#include "form/parts/UseTrainingItem.h"
#include "game/MenuItem.h"
#include "game/UserData.h"
#include "main/AppData.h"
#include "main/Xls.h"
#include "playtest/campaign/Roster.h"
#include "playtest/campaign/Wishes.h"

namespace kabbit::playtest {
namespace {

// Buttons by their place in reading order.
enum Departure { DEPART = -3, CHANGE_FORMATION };
enum TrainingChoice { ORDINARY_TRAINING, SPECIAL_TRAINING };
enum Shortcut { USE_STAMINA, USE_FIRST_TONIC };
enum Stall { DRAW_ONE, DRAW_MANY, LEAVE_STALL };

/// Long enough for a screen to have changed after a tap.
constexpr int BEAT = 4;
/// The units at the head of the formation that are taught abilities.
constexpr std::size_t PUPILS = 3;

// Gives the live account, so a value read again after a tap shows what the tap has changed.
UserData& User() {
    return *AppData::GetInstance().user_;
}

// An item fits until its own stock is full. Mail of another type is held back while the tickets
// are at their maximum.
bool FitsInBox(const Mail& mail) {
    if (mail.get_.type_ == Get::TYPE_ITEM) return !Xls::ItemDataList()[mail.get_.id_].IsMax();
    return !User().IsTicketMax();
}

/// The units worth training, those furthest behind first.
std::vector<FighterModel*> Trainees(const StageData& stage) {
    // The formation comes first, then hired units that could win a place in it. The pointers lead
    // into the unit table, so they outlive this list.
    std::vector<FighterModel*> units = Roster::Pick(stage);
    for (FighterModel& unit : Xls::FighterModelList()) {
        if (unit.open_ && Roster::IsPromising(unit) && std::ranges::count(units, &unit) == 0) units.push_back(&unit);
    }
    // Power is 0 for roles that don't fight by damage, so this drops wave breakers but spares
    // walls.
    std::erase_if(units, [](const FighterModel* unit) {
        return Roster::Power(*unit) == 0 && Roster::RoleOf(*unit) != Roster::Role::Wall;
    });
    // The sort is stable: at equal base levels the formation's units stay ahead of the promising
    // ones.
    std::ranges::stable_sort(units, {}, &FighterModel::baseLv_);
    return units;
}

bool CanTrain(const FighterModel& unit) {
    return !unit.IsLvupActive() && !unit.IsBaseLvMax() && User().Money() >= unit.LvCost();
}

/// The special training's row for the next ability of a unit in `team`, if one can be paid for.
std::optional<int> NextLesson(const std::vector<FighterModel*>& team) {
    // Counts the abilities not yet learned of units that are hired and have reached the level for
    // them. Those that are passed over count too, because they take up a row as well. If the first
    // such unit lacks two abilities and neither will do, the next unit's first one is row 2.
    int row = 0;
    for (FighterModel& unit : Xls::FighterModelList()) {
        if (!unit.open_ || unit.baseLv_ < Ability::OPEN_LV) continue;
        for (std::size_t slot = 0; slot < unit.ability_.size(); ++slot) {
            if (unit.abilityOpen_[slot]) continue;
            // A lesson may take at most half of the purse: with 1000 in hand, a cost of 500 passes
            // and 501 doesn't.
            const bool affordable = Xls::AbilityList()[unit.ability_[slot]].cost_ <= User().Money() / 2;
            // Many late monsters don't mind fire.
            if (affordable && unit.ability_[slot] != Ability::ENCHANT_FLAME && std::ranges::count(team, &unit) > 0)
                return row;
            ++row;
        }
    }
    return std::nullopt;
}

}  // namespace

void Errands::RunAll(const StageData& stage) {
    // Mail and achievements can fill up the tickets, so they come before the fortunes that spend
    // them. Each errand has a Run of its own, so an interruption repeats that errand and not those
    // already finished.
    menus_.Run([&] { ClaimMail(); });
    menus_.Run([&] { ClaimAchievements(); });
    menus_.Run([&] { DrawFortunes(); });
    menus_.Run([&] { Train(stage); });
    menus_.Run([&] { LearnAbilities(stage); });
    menus_.Run([&] { Shop(); });
}

void Errands::ClaimMail() {
    if (std::ranges::none_of(User().mail_, FitsInBox)) return;
    menus_.OpenIcon(Navigator::ICON_MAIL);
    // The number of letters at the start limits the presses. The test is made anew before each
    // press, since a claimed letter may fill the stock that the next one needs. Once nothing fits,
    // the remaining rounds press nothing.
    for (std::size_t left = User().mail_.size(); left > 0; --left) menus_.PressRowWith<Mail>(FitsInBox);
}

void Errands::ClaimAchievements() {
    if (MenuBadges::AchieveCount() == 0) return;
    menus_.OpenIcon(Navigator::ICON_ACHIEVEMENTS);
    for (std::size_t row = 0; row < menus_.Rows<AchieveBase*>().size(); ++row) {
        const AchieveBase& goal = *menus_.Rows<AchieveBase*>()[row];
        // One goal can pay several levels in a row. A press that leaves the level as it was would
        // keep this loop going forever, hence the throw.
        while (goal.IsAchieveTermOk() && !goal.IsAchieveLvMax() && !User().IsTicketMax()) {
            const int level = goal.achieveLv_;
            menus_.PressRow(static_cast<int>(row));
            if (goal.achieveLv_ == level) throw std::runtime_error("an achievement was not paid");
        }
    }
}

void Errands::DrawFortunes() {
    if (User().Ticket() < Gacha::Cost) return;
    menus_.OpenIcon(Navigator::ICON_FORTUNES);
    while (User().Ticket() >= Gacha::Cost) {
        const float tickets = User().Ticket();
        // Several are drawn at once only if the tickets pay for at least two; with fewer than
        // that, a single one is drawn.
        menus_.PressButton(User().Ticket() >= 2 * Gacha::Cost ? DRAW_MANY : DRAW_ONE);
        if (User().Ticket() >= tickets) throw std::runtime_error("no fortune was drawn");
        menus_.PressButton(Navigator::LAST);  // The cards.
        menus_.PressButton(Navigator::LAST);  // The list of prizes.
    }
    // With a ticket item owned, the last button is not the way out.
    menus_.PressButton(LEAVE_STALL);
}

void Errands::Train(const StageData& stage) {
    if (!ShopData::OpenStrength()) return;
    menus_.OpenEntry(Menu::Training);
    // Once special training is open, the entry leads to a choice between the two kinds before the
    // list of units.
    if (ShopData::OpenTrainingSp()) menus_.PressButton(ORDINARY_TRAINING);

    // Half of the purse is kept for the shop.
    const float reserve = User().Money() / 2;
    // Each round sends everyone who can be paid for and then hurries the unit furthest behind,
    // which may free it for another round. It ends when the purse is below the reserve, when that
    // unit is not in training, or when there is nothing to hurry it with. The trainees are listed
    // again each time because levels change the order.
    for (;;) {
        for (const FighterModel* unit : Trainees(stage)) SendToTrain(*unit);
        const FighterModel& laggard = *Trainees(stage).front();
        if (User().Money() < reserve || !laggard.IsLvupActive() || !Hurry(laggard)) return;
    }
}

void Errands::SendToTrain(const FighterModel& unit) {
    // Rows are matched by address, so `unit` has to be the entry in the unit table and not a copy.
    if (CanTrain(unit)) menus_.PressRowWith<FighterModel*>([&](const FighterModel* row) { return row == &unit; });
}

bool Errands::Hurry(const FighterModel& unit) {
    // Stamina is used up first; a tonic is taken only with less than one point of stamina left.
    const bool hasStamina = User().stamina_.Value() >= 1;
    if (!hasStamina && !UseTrainingItem::HaveTrainingItem()) return false;
    menus_.PressRowWith<FighterModel*>([&](const FighterModel* row) { return row == &unit; });
    menus_.PressButton(hasStamina ? USE_STAMINA : USE_FIRST_TONIC);
    driver_.Wait(BEAT);
    // Training that has ended may open a report. It is closed right here, since PressButton would
    // throw on it and start the whole errand over. Without a report, the last button leaves the
    // choice.
    if (!menus_.DismissNews()) menus_.PressButton(Navigator::LAST);
    return true;
}

void Errands::LearnAbilities(const StageData& stage) {
    std::vector<FighterModel*> team = Roster::Pick(stage);
    // Only ever shortens the list: growing it would add null pointers.
    team.resize(std::min(team.size(), PUPILS));
    if (!ShopData::OpenTrainingSp() || !NextLesson(team)) return;
    menus_.OpenEntry(Menu::Training);
    menus_.PressButton(SPECIAL_TRAINING);
    // The row number holds for this screen's list alone, so the screen has to be there before a
    // row is pressed.
    menus_.Expect("training_sp");
    if (const std::optional<int> row = NextLesson(team)) menus_.PressRow(*row);
}

void Errands::Shop() {
    // Stops at the first wish that is too dear instead of passing on to a cheaper one, so the
    // money is saved up for it. The wish is asked for again after each purchase.
    for (const ShopData* goods; (goods = Wishes::NextPurchase()) && goods->Cost() <= User().Money();) Buy(*goods);
}

void Errands::BuySpeedButton() {
    const ShopData& goods = Xls::ShopDataList()[ShopData::ID_OPEN_HIGH_SPEED];
    if (ShopGoods::CanBuy(goods, 0)) Buy(goods);
}

void Errands::Buy(const ShopData& goods) {
    // Goods that a purchase has brought in are shelved at the next visit.
    if (driver_.Screen() != "shop" || std::ranges::count(shelf_, &goods) == 0) {
        menus_.GoHome();
        menus_.OpenEntry(Menu::Shop);
        shelf_ = ShopGoods::Listed();
    }
    const int level = goods.lv_;
    // The place is looked up in the shelf as it was on opening, because a purchase can change what
    // would be listed now.
    menus_.PressRow(static_cast<int>(std::ranges::find(shelf_, &goods) - shelf_.begin()));
    // Without this check Shop could ask for the same goods forever.
    if (goods.lv_ == level) throw std::runtime_error("the shop did not sell " + goods.Name());
    // A new unit is introduced, and a new feature may close the shop.
    if (goods.LvMax() == 1) menus_.GoHome();
}

void Errands::Depart(const StageData& stage, int part) {
    menus_.Run([&] { menus_.OpenEntry(Menu::StageSelect); });
    menus_.PressRowWith<StageData*>([&](const StageData* row) { return row == &stage; });
    // The newest list is the one searched, so after the stage's row has been pressed this looks
    // among the parts.
    menus_.PressRowWith<int>([&](int row) { return row == part; });
    menus_.PressButton(CHANGE_FORMATION);
    // Comes back to the stage selection, where the button to depart is counted from the end.
    SetFormation(stage);
    menus_.PressButton(DEPART);
}

void Errands::SetFormation(const StageData& stage) {
    menus_.Expect("formation");
    std::vector<UnitObj> units;
    for (FighterModel* unit : Roster::Pick(stage)) units.emplace_back(*unit);
    ToggleTo(units);
    // The first slot of the second row brings up the equipment.
    menus_.PressButton(MenuItem::UnitMax());
    // The equipment is now the newest list, so the same toggling works on it.
    ToggleTo(Wishes::Equipment());
    menus_.PressButton(Navigator::LAST);
    menus_.Expect("stage_select");
}

void Errands::ToggleTo(const std::vector<UnitObj>& wanted) {
    const auto& entries = menus_.Rows<std::shared_ptr<UnitObj>>();
    // Room is made first.
    for (const bool adding : {false, true}) {
        for (int row = 0; row < std::ssize(entries); ++row) {
            const UnitObj& entry = *entries[row];
            // Entries are compared by value, as `wanted` holds objects of its own.
            const bool isWanted = std::ranges::count(wanted, entry) > 0;
            // The first pass presses entries that are set but unwanted, the second those that are
            // wanted but not set. With A and B set and B and C wanted, it presses A, then C, and
            // leaves B alone.
            if (isWanted == adding && User().deckManager_.IsSet(entry) != adding) menus_.PressRow(row);
        }
    }
}

}  // namespace kabbit::playtest
