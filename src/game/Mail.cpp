/*
 * Builds the mails that carry prizes, each made of a type, a prize and the numbers that describe
 * its occasion, and saves or loads them.
 */
#include "game/Mail.h"

#include "data/ItemData.h"
#include "ext/util/Lib.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int COLLECTION_TICKETS = 100;

}  // namespace

Mail Mail::LvupEnd(int id, Get get) {
    return {TYPE_LVUP_END, get, {id}};
}

Mail Mail::StageClear(int stageId, int index, bool first) {
    std::vector<const ItemData*> prizes;
    for (const ItemData& item : Xls::ItemDataList()) {
        if (item.type_ == ItemData::TYPE_AD) prizes.push_back(&item);
    }
    // Sorting by value_ makes the ranks below independent of the table's order.
    Lib::Sort(false, prizes, [](const ItemData* item) { return item->value_; });
    const int rank = first ? 1 : 0;
    // A first clear takes the prize at index 1, a repeat the one at index 0. A table with too few
    // such items makes at() throw. The rank is stored as the third argument.
    return {TYPE_STAGE_CLEAR, Get::Item(prizes.at(rank)->id_, 1), {stageId, index, rank}};
}

Mail Mail::Figure(int id) {
    return {TYPE_FIGURE, Get::Ticket(COLLECTION_TICKETS), {id}};
}

Mail Mail::Terrain(int id) {
    return {TYPE_TERRAIN, Get::Ticket(COLLECTION_TICKETS), {id}};
}

Mail Mail::Ad(int id) {
    return {TYPE_AD, Get::Item(id, 1), {}};
}

Mail Mail::Daily(int id) {
    return {TYPE_DAILY, Get::Item(id, 1), {}};
}

void Mail::ReadWrite(RecordStream stream) {
    // Reading and writing share this order, so it must stay as it is for saved mails to load.
    Lib::ReadWrite(stream, type_);
    Lib::ReadWrite(stream, arg_);
    Lib::ReadWrite(stream, get_);
}

}  // namespace kabbit::game
