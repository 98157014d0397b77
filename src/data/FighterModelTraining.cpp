/*
 * Runs a fighter's timed training, from its price and duration to its reward. LvupStart resets the
 * clock, LvupUpdate feeds it with time stamps, and once IsLvupEnd holds, LvupEnd raises the level
 * and mails a prize. LvupEnd does not test the clock itself, so its caller must.
 */
#include <algorithm>

#include "data/FighterModel.h"
#include "data/Gacha.h"
#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

constexpr int SECONDS_PER_LEVEL = 300;
/// From this level on, the price grows only linearly.
constexpr int PRICE_LEVEL_CAP = 50;
constexpr int BASE_PRICE = 100;
constexpr int TICKET_REWARD_PERCENT = 50;

}  // namespace

bool FighterModel::IsBaseLvMax() const {
    return baseLv_ >= ShopData::StrengthMax();
}

bool FighterModel::IsLvupEnd() const {
    return lvupState_ == LvupState::Active && LvUpTime() == 0;
}

std::int64_t FighterModel::LvUpTime() const {
    return std::max<std::int64_t>(0, LvUpTimeMax() - time_);
}

std::int64_t FighterModel::LvUpTimeMax() const {
    const int shortcut = AppData::GetInstance().user_->equipEffect_.strengthSubTime_;
    // At level 3 with a shortcut of 200, this is 900 - 200 = 700 seconds; a boost of 2 then makes
    // it 350000 milliseconds. The shortcut cannot push it below 300 seconds.
    const std::int64_t seconds = std::max(SECONDS_PER_LEVEL, SECONDS_PER_LEVEL * baseLv_ - shortcut);
    return seconds * 1000 / Xls::ShopDataList()[ShopData::ID_TRAINING_BOOST].Value(false);
}

int FighterModel::LvCost() const {
    return Graph::Easing(0, PRICE_LEVEL_CAP, PRICE_LEVEL_CAP, baseLv_, 0) * (baseLv_ - 1) + BASE_PRICE;
}

void FighterModel::LvupStart() {
    lvupState_ = LvupState::Active;
    time_ = 0;
    lastTime_ = 0;
}

void FighterModel::LvupUpdate(std::int64_t time) {
    if (lvupState_ != LvupState::Active) return;
    // A `lastTime_` of 0 means no stamp yet, so the first update after a start adds nothing and
    // only sets the reference point.
    AddLvupTime(lastTime_ == 0 ? 0 : time - lastTime_);
    lastTime_ = time;
}

void FighterModel::AddLvupTime(std::int64_t time) {
    if (lvupState_ == LvupState::Active) time_ = std::max<std::int64_t>(0, time_ + time);
}

void FighterModel::LvupEnd() {
    // Raised before the reward is made, so the ticket count includes the new level.
    ++baseLv_;
    lvupState_ = LvupState::None;
    const Get reward = Lib::RandomChoice(TICKET_REWARD_PERCENT) ? Get::Ticket(Lib::GetRand(50, 100) + baseLv_)
                                                                : Gacha::Choice(true, false, false);
    AppData::GetInstance().user_->mail_.push_back(Mail::LvupEnd(id_, reward));
}

}  // namespace kabbit::data
