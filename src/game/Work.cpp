/*
 * Implements an earning place whose amount per period, period length and cap follow from its type
 * and three levels. The levels are turned into values by interpolating the ranges in Table, and
 * BindRules hands those values to TimeBase as callbacks. ReadWrite handles both saving and
 * loading, and checks what it has loaded before the object can be used.
 */
#include "game/Work.h"

#include <algorithm>

#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "library/graph/Graph.h"

namespace kabbit::game {
namespace {

constexpr int MILLIS_PER_MINUTE = 60000;
constexpr int BASE_COST = 50;
/// Up to this level the price grows with the square of the level.
constexpr int STEEP_COST_LEVELS = 75;

}  // namespace

const std::array<TLText, Work::Data::COUNT>& Work::Data::List() {
    static const std::array texts{TLText("お給料"), TLText("働く時間"), TLText("給料袋")};
    return texts;
}

const std::array<TLText, Work::Data::COUNT>& Work::Data::Explain() {
    static const std::array texts{TLText("働く時間毎に受取れる量を増やします"), TLText("働く時間を短縮します"),
                                  TLText("一度に受取る上限が増えます")};
    return texts;
}

const std::array<TLText, Work::TYPE_MAX>& Work::List() {
    static const std::array texts{TLText("神社"), TLText("アルバイト")};
    return texts;
}

Work::Work(int type) : type_(type) {
    BindRules();
}

Work::Work(const Work& other) : TimeBase(other), type_(other.type_), lv_(other.lv_) {
    BindRules();
}

Work& Work::operator=(const Work& other) {
    if (this == &other) return *this;
    TimeBase::operator=(other);
    type_ = other.type_;
    lv_ = other.lv_;
    BindRules();
    return *this;
}

void Work::BindRules() {
    // The lambdas look up type_ and lv_ when called, so a raised level or a loaded record needs no
    // new binding.
    SetMax([this] { return Add(); }, [this] { return VMax(); }, [this] { return TMax(); });
}

bool Work::IsOpen() const {
    return type_ == TYPE_TICKET ? ShopData::OpenWorkShop() : ShopData::OpenShrine();
}

float Work::GetLvParam(int dataType) const {
    const Data& range = Table.at(type_).at(dataType);
    // Table gives the period in minutes, from 30 down to 5, so this range runs from 1800000 to
    // 300000 milliseconds.
    const int unit = dataType == Data::TYPE_SPEED ? MILLIS_PER_MINUTE : 1;
    return Lib::GetLvParamF(lv_.at(dataType), LV_MAX, range.min_ * unit, range.max_ * unit);
}

int Work::LvupCost(int costType) const {
    const int lv = lv_.at(costType);
    // The easing rounds down at levels 49 and 63, which makes those two a little cheaper.
    return Graph::Easing(0, STEEP_COST_LEVELS, STEEP_COST_LEVELS, lv, 0) * (lv - 1) + BASE_COST;
}

void Work::ReadWrite(RecordStream stream) {
    // Saving and loading share this order, so changing it breaks existing records.
    TimeBase::ReadWrite(stream);
    Lib::ReadWrite(stream, type_);
    Lib::ReadWrite(stream, lv_);
    if (stream.IsWriting()) return;

    // A level far out of range would make the period zero or negative.
    const bool levelsFit = std::all_of(lv_.begin(), lv_.end(), [](int lv) { return lv >= 1 && lv <= LV_MAX; });
    // type_ indexes Table and the data types index lv_, so both must fit before anything computes
    // a rule.
    if (!Lib::CheckLength(Table, type_) || lv_.size() != Data::COUNT || !levelsFit) {
        throw RecordFormatError("a work place's type or levels are out of range");
    }
}

}  // namespace kabbit::game
