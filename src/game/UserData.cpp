/*
 * Holds the player's saved state, advances it once a frame and checks it after loading. Update
 * runs the ordinary timers first, then lets UpdateBoost add extra time to work and training, and
 * last rebuilds unitRatio_. Training times, purchases and collected figures live in the Xls table
 * records, so these methods need the tables in place. ReadWrite serves both directions, and on
 * reading hands over to CheckLoaded, which throws on a save that does not fit.
 */
#include "game/UserData.h"

#include <algorithm>

#include "data/Auren.h"
#include "data/EnemyModel.h"
#include "data/EquipData.h"
#include "data/FighterModel.h"
#include "data/ItemData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibStreamChecks.h"
#include "form/SubForm.h"
#include "game/TimerNotices.h"
#include "library/notification/Notification.h"
#include "main/AppData.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int BASE_STAMINA = 5;
constexpr int STAMINA_PERIOD_SEC = 1800;
constexpr int MIN_STAMINA_PERIOD_SEC = 60;
constexpr int BOOST_TICK_MILLIS = 1000;
constexpr int ATTACK_PER_GOD = 2;

// Each collected record adds one percent to the slot named by its figureType_; a type that fails
// the length check is counted nowhere.
template <class Table>
void CountFigures(const Table& table, std::array<int, 5>& ratios) {
    for (const auto& record : table) {
        if (record.getCollection_ && Lib::CheckLength(ratios, record.figureType_)) ++ratios[record.figureType_];
    }
}

/// The milliseconds that one tick of the boost is worth.
std::int64_t GainOf(const Boost& boost) {
    return boost.IsActive() ? boost.Value() * std::int64_t{1000} : 0;
}

bool IsKnown(const Get& prize) {
    if (prize.type_ == Get::TYPE_ITEM) return Xls::ItemDataList().Find(prize.id_);
    if (prize.type_ == Get::TYPE_EQUIP) return Xls::EquipDataList().Find(prize.id_);
    return true;
}

bool IsKnown(const Mail& mail) {
    if (!IsKnown(mail.get_)) return false;
    // Mail without arguments looks up -1. For the types below the first argument is a table id,
    // and stage mail must also carry at least three arguments.
    const int subject = mail.arg_.empty() ? -1 : mail.arg_.front();
    switch (mail.type_) {
    case Mail::TYPE_LVUP_END: return Xls::FighterModelList().Find(subject);
    case Mail::TYPE_STAGE_CLEAR: return mail.arg_.size() >= 3 && Xls::StageDataList().Find(subject);
    case Mail::TYPE_FIGURE: return Xls::EnemyModelList().Find(subject);
    case Mail::TYPE_TERRAIN: return Xls::TerrainModelList().Find(subject);
    default: return true;
    }
}

bool IsKnown(const std::shared_ptr<Equip>& piece) {
    return Xls::EquipDataList().Find(piece->modelId_);
}

bool IsKnown(const Boost& boost) {
    return !boost.IsActive() || Xls::ItemDataList().Find(boost.itemId_);
}

// An absent card passes; a present one needs a shop entry and a known item in each cell.
bool IsKnown(const std::optional<StampSheet>& card) {
    const auto hasPrize = [](const StampSheet::Sheet& cell) { return Xls::ItemDataList().Find(cell.itemId_); };
    return !card || (card->Shop() && std::all_of(card->sheet_.begin(), card->sheet_.end(), hasPrize));
}

template <class T>
bool AreKnown(const std::vector<T>& list) {
    return std::all_of(list.begin(), list.end(), [](const T& entry) { return IsKnown(entry); });
}

/// An id without a record would raise an error in every frame that shows it, for as long as the save lasts.
bool NamesOnlyKnownRecords(const UserData& user) {
    return AreKnown(user.equips_) && AreKnown(user.mail_) && IsKnown(user.adStampSheet_) &&
           IsKnown(user.dailyStampSheet_) && IsKnown(user.shrineBoost_) && IsKnown(user.taiyakiBoost_) &&
           IsKnown(user.trainingBoost_);
}

// Runs each frame but leaves a handler that is already set alone. The handler looks the player up
// when the event fires, so it follows a player created later and does nothing without one.
void InstallTimerNotices() {
    auto& event = Notification::GetInstance().notifyEvent;
    if (event) return;
    event = [] {
        if (const auto& user = AppData::GetInstance().user_) ScheduleTimerNotices(*user);
    };
}

}  // namespace

// work_ follows the order of Work::TYPE_*, which CheckLoaded demands. The limits are bound before
// stamina is filled up to them.
UserData::UserData()
    : work_{Work(Work::TYPE_MONEY), Work(Work::TYPE_TICKET)}, point_(POINT_MAX.size()), flags_(FLAG_LIST.size()) {
    BindStamina();
    stamina_.SetValue(stamina_.ValueMax());
}

void UserData::Create(std::unique_ptr<UserData>& user) {
    user = std::make_unique<UserData>();
    user->Init();
}

void UserData::Init() {
    deckManager_ = {};
    deckManager_.Init();
}

// Setting 120000 money stores 100000. The counter runs only when the stored value changed, so
// adding to a full purse starts nothing. Before InitPointAnime there are no counters, and only the
// value is kept.
void UserData::SetPoint(int type, float value) {
    value = Lib::Clamp(value, 0, POINT_MAX.at(type));
    const float old = std::exchange(point_.at(type), value);
    if (old != value && !pointAnimes_.empty()) pointAnimes_[type].Set(old, value, true);
}

void UserData::InitPointAnime(bool set) {
    pointAnimes_.assign(POINT_MAX.size(), {});
    if (!set) return;
    for (std::size_t i = 0; i < pointAnimes_.size(); ++i) pointAnimes_[i].Set(0, point_[i], false);
}

int UserData::EnemyAddLvMax() {
    return ShopData::EnemyAddLvMax();
}

int UserData::EnemyAddLvFull() {
    return ShopData::EnemyAddLvFull();
}

Boost* UserData::GetBoost(const ItemData& item) {
    switch (item.type_) {
    case ItemData::TYPE_SHRINE_BOOST: return &shrineBoost_;
    case ItemData::TYPE_TAIYAKI_BOOST: return &taiyakiBoost_;
    case ItemData::TYPE_TRAINING_BOOST: return &trainingBoost_;
    default: return nullptr;
    }
}

void UserData::Update() {
    const std::int64_t now = Lib::CurrentTimeMillis();
    // The first frame has no earlier time to subtract. After that, a wait of 5000 with 16 ms
    // between frames drops to 4984, and it stops at 0.
    if (updateLastTime_ != 0) adWait_ = std::max<std::int64_t>(0, adWait_ - (now - updateLastTime_));
    updateLastTime_ = now;

    InstallTimerNotices();
    for (PointAnime& counter : pointAnimes_) counter.Update();
    stamina_.Update();
    for (Work& work : work_) {
        if (work.IsOpen()) work.Update();
    }
    for (FighterModel& unit : Xls::FighterModelList()) unit.LvupUpdate(now);
    UpdateBoost();
    UpdateUnitRatio();
}

void UserData::UpdateBoost() {
    const std::int64_t now = Lib::CurrentTimeMillis();
    if (boostLast_ == 0) boostLast_ = now;
    if (now - boostLast_ <= BOOST_TICK_MILLIS) return;
    // Set to now rather than moved on by one period, so a long pause yields a single tick, with no
    // catching up.
    boostLast_ = now;

    for (Work& work : work_) {
        const std::int64_t gain = GainOf(work.type_ == Work::TYPE_TICKET ? taiyakiBoost_ : shrineBoost_);
        // A boost value of 2 adds 2000 ms per tick, on top of the time that Update already gave.
        if (gain > 0 && work.IsOpen()) work.Update(gain);
    }
    if (const std::int64_t gain = GainOf(trainingBoost_); gain != 0) {
        for (FighterModel& unit : Xls::FighterModelList()) unit.AddLvupTime(gain);
    }
    // The boosts are ticked after paying out, so each gain is based on the boost as it stood
    // before this tick.
    for (Boost* boost : {&shrineBoost_, &taiyakiBoost_, &trainingBoost_}) boost->Update();
}

void UserData::UpdateUnitRatio() {
    // Starts from zero each time, so nothing is counted twice. A shop value of 10, three attack
    // figures and one god give 10 + 3 + 2 = 15 in slot 0.
    unitRatio_ = {};
    for (const ShopData& shop : Xls::ShopDataList()) {
        // The slot is the distance from PARAM_ATK_UP, so the parameter types must stay consecutive
        // and in the order of unitRatio_.
        if (shop.IsBuy() && shop.IsParamUp()) unitRatio_[shop.type_ - ShopData::PARAM_ATK_UP] += shop.Value(false);
    }
    CountFigures(Xls::FighterModelList(), unitRatio_);
    CountFigures(Xls::EnemyModelList(), unitRatio_);
    CountFigures(Xls::TerrainModelList(), unitRatio_);
    for (const Auren& god : Xls::AurenList()) {
        if (god.getCollection_) unitRatio_[0] += ATTACK_PER_GOD;
    }
}

std::shared_ptr<SubForm> UserData::CheckLvupEnd() const {
    std::vector<FighterModel*> back;
    for (FighterModel& unit : Xls::FighterModelList()) {
        if (unit.IsLvupEnd()) back.push_back(&unit);
    }
    return back.empty() ? nullptr : SubForm::CreateLvupList(std::move(back));
}

int UserData::StaminaValueMax() {
    return Xls::ShopDataList()[ShopData::ID_STAMINA_UP].lv_ + BASE_STAMINA;
}

int UserData::StaminaTimeMax() const {
    // staminaSubTime_ counts in seconds: 300 leaves 1500 s, returned as 1500000 ms, while 1790
    // would leave 10 s and is held at 60 s.
    return std::max(STAMINA_PERIOD_SEC - equipEffect_.staminaSubTime_, MIN_STAMINA_PERIOD_SEC) * 1000;
}

void UserData::BindStamina() {
    // Passed as functions rather than numbers, because purchases and equipment change the limits
    // later. One captures this, which ties stamina_ to the address of this object.
    stamina_.SetMax(StaminaAdd, StaminaValueMax, [this] { return StaminaTimeMax(); });
}

void UserData::DebugUpdateTime(std::int64_t time) {
    stamina_.DebugSet(time);
    for (FighterModel& unit : Xls::FighterModelList()) unit.AddLvupTime(time);
    for (Work& work : work_) work.DebugSet(time);
}

void UserData::ReadWrite(RecordStream stream) {
    // The order of these calls is the layout of the save, shared by both directions, so moving a
    // field makes existing saves unreadable.
    Lib::ReadWrite(stream, stamina_, [this](Stamina&) { BindStamina(); });
    Lib::ReadWriteLevel(stream, enemyAddLv_);
    Lib::ReadWrite(stream, mail_);
    Lib::ReadWrite(stream, equips_);
    Lib::ReadWrite(stream, equipStocks_);
    Lib::ReadWrite(stream, work_);
    Lib::ReadWrite(stream, point_);
    Lib::ReadWriteDefault(stream, flags_, std::vector<bool>(FLAG_LIST.size()));
    Lib::ReadWrite(stream, deckManager_);
    Lib::ReadWriteSystem(stream, terrainAchieve_);
    Lib::ReadWriteSystem(stream, gasAchieve_);
    Lib::ReadWriteSystem(stream, waveAchieve_);
    Lib::ReadWriteSystem(stream, casketAchieve_);
    if (Lib::CheckReadWrite(stream)) Lib::ReadWriteSystem(stream, aurenAchieve_);
    if (Lib::CheckReadWrite(stream)) {
        Lib::ReadWrite(stream, adStampSheet_);
        Lib::ReadWrite(stream, dailyStampSheet_);
        Lib::ReadWrite(stream, shrineBoost_);
        Lib::ReadWrite(stream, taiyakiBoost_);
        Lib::ReadWrite(stream, trainingBoost_);
    }
    if (stream.IsReading()) CheckLoaded();
}

void UserData::CheckLoaded() const {
    // The size is tested first, which keeps the two indexed reads in range.
    const bool worksFit = work_.size() == Work::TYPE_MAX && work_[Work::TYPE_MONEY].type_ == Work::TYPE_MONEY &&
                          work_[Work::TYPE_TICKET].type_ == Work::TYPE_TICKET;
    if (!worksFit) throw RecordFormatError("the work places are not the shrine and the job");
    if (point_.size() != POINT_MAX.size()) throw RecordFormatError("the currencies are not money and tickets");
    // Has to come before NamesOnlyKnownRecords, which dereferences each piece.
    if (std::count(equips_.begin(), equips_.end(), nullptr) != 0) {
        throw RecordFormatError("an equipment piece is missing");
    }
    for (const int type : {POINT_MONEY, POINT_TICKET}) {
        Lib::RequireWithin(point_[type], 0, POINT_MAX[type], "a currency");
    }
    if (!NamesOnlyKnownRecords(*this)) throw RecordFormatError("a belonging is not in the tables");
}

}  // namespace kabbit::game
