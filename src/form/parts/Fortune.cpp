/*
 * Carries out a drawing of fortunes, from the payment to the shuffled list of prizes. Buy charges
 * tickets and Redeem uses up an item; both then go through the private constructor, which raises
 * the count, draws the prizes and gives them out, and saves last so that the changes are in place
 * by then.
 */
#include "form/parts/Fortune.h"

#include "data/Gacha.h"
#include "data/ItemData.h"
#include "ext/util/Lib.h"
#include "form/parts/Current.h"
#include "form/parts/ItemList.h"
#include "game/UserData.h"
#include "library/util/Numeric.h"
#include "main/AppData.h"

namespace kabbit::form {
namespace {

/// The share of a drawing that is sure to come from the money prizes.
constexpr int MONEY_PERCENT = 30;

// The plain row is tried once. After that, rows are picked evenly until one accepts, so their
// rates work as weights: they add up to 0.45, and row 1 gets about 0.25 / 0.45, or 56 percent, of
// the bonuses.
int RollBonus() {
    const auto accepts = [](int row) { return Lib::RandomChoiceF(Fortune::BonusRate[row].acceptance); };
    if (accepts(Fortune::NO_BONUS)) return Fortune::NO_BONUS;
    for (;;) {
        const int row = Lib::Random(static_cast<int>(Fortune::BonusRate.size()));
        if (row != Fortune::NO_BONUS && accepts(row)) return row;
    }
}

}  // namespace

int Fortune::MaxGachaCount() {
    // Tickets for 25 drawings give 10, and tickets for none still give 1.
    return Lib::Clamp(ToInt(User().Ticket() / Gacha::Cost), 1, COUNT_MAX);
}

std::vector<ItemData*> Fortune::OwnedTickets() {
    return OwnedItems({ItemData::TYPE_GACHA_MONEY, ItemData::TYPE_GACHA_RARE});
}

Fortune Fortune::Buy(int count) {
    User().SetTicket(User().Ticket() - count * Gacha::Cost);
    return {RollBonus(), count, false};
}

Fortune Fortune::Redeem(ItemData& ticket) {
    ticket.SetNum(ticket.Num() - 1);
    return {ticket.type_ == ItemData::TYPE_GACHA_MONEY ? ticket.value3_ : NO_BONUS, ticket.value2_,
            ticket.type_ == ItemData::TYPE_GACHA_RARE};
}

Fortune::Fortune(int bonus, int count, bool rare) : gachaBonusRate_(bonus) {
    S::System::Int::SetGachaCount(S::System::Int::GachaCount() + count);
    SetGetGachaList(count, rare);
    AppData::GetInstance().SaveSystem();
}

void Fortune::SetGetGachaList(int count, bool rare) {
    const float rate = BonusRate.at(gachaBonusRate_).rate;
    std::vector<Get> drawn;
    for (int i = 0; i < count; ++i) {
        // Integer division rounds down: 10 drawings have 3 sure money prizes, 5 have 1, and 3 or
        // fewer have none. A rare ticket affects the first drawing.
        Get prize = Gacha::Choice(false, i < count * MONEY_PERCENT / 100, rare && i == 0);
        // Scaled before it is given out, so the player receives the same sum that is shown.
        if (prize.type_ == Get::TYPE_MONEY) prize.value_ = ToInt(rate * prize.value_);
        // At once, so that the next fortune cannot be the same figure.
        prize.Reflect();
        drawn.push_back(prize);
    }
    // The sure prizes were drawn first; shuffling keeps them from leading the list.
    for (const int index : Lib::GetRandTable(count)) prizes_.push_back(drawn[index]);
}

}  // namespace kabbit::form
