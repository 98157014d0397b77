/*
 * Fills a stamp card with randomly drawn prizes, finds the shop record of the card and stores it.
 * Reset gathers the items that qualify for the card's type, then takes prizes out of that pool one
 * by one. Item ids double as indexes into the item table.
 */
#include "game/StampSheet.h"

#include <stdexcept>

#include "data/ItemData.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

struct Candidate {
    int itemId;
    int ratio;
};

std::vector<Candidate> Candidates(int type) {
    std::vector<Candidate> candidates;
    for (const ItemData& item : Xls::ItemDataList()) {
        const int dailyRatio = item.dailyNum_ > 0 ? item.dailyRatio_ : 0;
        // Any type other than the daily one draws by the advertisement ratio. Items with a ratio
        // of 0 are left out, since TakePrize could otherwise draw in vain without end.
        const int ratio = type == StampSheet::TYPE_DAILY ? dailyRatio : item.adRatio_;
        if (ratio > 0) candidates.push_back({item.id_, ratio});
    }
    // TakePrize needs at least one candidate to draw from, so an empty pool stops here.
    if (candidates.empty()) throw std::runtime_error("no item can be a prize on this stamp card");
    return candidates;
}

int TakePrize(std::vector<Candidate>& candidates) {
    while (true) {
        const auto pick = candidates.begin() + Lib::Random(static_cast<int>(candidates.size()));
        // Each item is equally likely to be picked, and its ratio then decides whether the pick
        // stands or another is drawn.
        if (!Lib::RandomChoice(pick->ratio)) continue;
        // The id is copied first, because erase invalidates the iterator.
        const int itemId = pick->itemId;
        candidates.erase(pick);
        return itemId;
    }
}

}  // namespace

StampSheet::Sheet::Sheet() : ofsX_(Lib::GetRand(-5, 5)), ofsY_(Lib::GetRand(-5, 0)), angle_(Lib::GetRand(-30, 30)) {}

ItemData& StampSheet::Sheet::Item() const {
    return Xls::ItemDataList()[itemId_];
}

void StampSheet::Sheet::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, itemId_);
    Lib::ReadWrite(stream, isGet_);
    Lib::ReadWrite(stream, ofsX_);
    Lib::ReadWrite(stream, ofsY_);
    Lib::ReadWrite(stream, angle_);
}

StampSheet::StampSheet(int type) : type_(type) {
    Reset();
}

void StampSheet::Reset() {
    sheet_.clear();
    std::vector<Candidate> candidates;
    for (int i = 0; i < STAMP_COUNT; ++i) {
        // The pool is refilled only when used up. With four qualifying items that happens at
        // stamps 0, 4 and 8, so a prize repeats only after all the others were drawn.
        if (candidates.empty()) candidates = Candidates(type_);
        const int prize = TakePrize(candidates);
        sheet_.emplace_back().itemId_ = prize;
    }
}

ShopData* StampSheet::Shop() const {
    if (type_ == TYPE_DAILY) return &Xls::ShopDataList()[ShopData::ID_DAILY_BONUS];
    if (type_ == TYPE_AD) return &Xls::ShopDataList()[ShopData::ID_AD_STAMP_CARD];
    return nullptr;
}

void StampSheet::ReadWrite(RecordStream stream) {
    Lib::ReadWrite(stream, type_);
    Lib::ReadWrite(stream, sheet_);
    Lib::ReadWrite(stream, lastGetTime_);
    // A loaded card must have the full count, as Reset makes it.
    if (stream.IsReading() && sheet_.size() != STAMP_COUNT) {
        throw RecordFormatError("a stamp card does not hold ten stamps");
    }
}

}  // namespace kabbit::game
