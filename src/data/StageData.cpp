/*
 * Works out what a stage spawns on a given day, keeps the player's progress per part and refreshes
 * the online ranking. DataLoadInit must run before the spawn curves are used, since they need
 * dayMax_, and InitSystem sizes the progress lists from days_. Refreshes run one at a time under
 * lock_, while stateLock_ is released during the network call so that readers don't wait for it.
 */
#include "data/StageData.h"

#include <algorithm>
#include <numeric>

#include "ext/util/Lib.h"
#include "ext/util/LibStreamChecks.h"
#include "library/graph/Graph.h"
#include "library/io/Http.h"
#include "library/util/NumberText.h"
#include "library/util/Numeric.h"
#include "main/Xls.h"

namespace kabbit::data {
namespace {

constexpr int SORT_BASE = 20000;
constexpr int FULL_DAY = 100;
constexpr int TRIES_PER_ROW = 1000;
constexpr std::size_t REPLY_HEADER_LINES = 2;

// Draws a row uniformly, then accepts it with its own Ratio, so ratios act as relative weights:
// valid rows with 30 and 10 come up about three to one. The cap ends the loop when every ratio is
// 0; without valid rows it never starts, and both cases return 0.
template <class Condition>
int PickEnemy(const IntRows& table, Condition isValid) {
    std::vector<const std::vector<int>*> rows;
    for (const std::vector<int>& row : table) {
        if (isValid(row)) rows.push_back(&row);
    }
    for (std::size_t i = 0; i < rows.size() * TRIES_PER_ROW; ++i) {
        const std::vector<int>& row = *Lib::Random(rows);
        if (Lib::RandomChoice(row.at(StageData::Script::Ratio))) return row.at(StageData::Script::Model);
    }
    return 0;
}

int Sum(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0, WrapAdd<int>);
}

}  // namespace

const std::array<AchieveRow, 10> StageData::DataTable = {{
    {1, 50},
    {5, 100},
    {10, 150},
    {15, 200},
    {25, 250},
    {30, 300},
    {35, 350},
    {40, 400},
    {45, 450},
    {50, 500},
}};

std::vector<Column> StageData::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"isSummonBoss_", &isSummonBoss_},
        {"bgmId_", &bgmId_},
        {"thumbnailId_", &thumbnailId_},
        {"imgId_", &imgId_},
        {"bossId_", &bossId_},
        {"stamina_", &stamina_},
        {"days_", &days_},
        {"appearMin_", &appearMin_},
        {"appearMax_", &appearMax_},
        {"numMin_", &numMin_},
        {"numMax_", &numMax_},
        {"appearLast_", &appearLast_},
        {"numLast_", &numLast_},
        {"lvMin_", &lvMin_},
        {"lvMax_", &lvMax_},
        {"table_", &table_},
        {"terrain_", &terrain_},
        {"gusType_", &gusType_},
        {"waveType_", &waveType_},
    };
}

void StageData::DataLoadInit() {
    dayMax_ = days_.empty() ? 0 : std::ranges::max(days_);
}

// Only stage 0 starts open. The lists get one entry per part, so days_ must be loaded first.
void StageData::InitSystem() {
    AchieveBase::InitSystem();
    open_ = id_ == 0;
    clear_.assign(days_.size(), false);
    new_.assign(days_.size(), false);
    maxDifficult_.assign(days_.size(), 0);

    const std::lock_guard lock(stateLock_);
    score_.assign(days_.size(), 0);
}

// The order of these calls is the layout of the saved record, so reordering them breaks existing
// saves.
void StageData::ReadWriteSystem(RecordStream stream) {
    const std::vector<bool> noFlags(days_.size());
    const std::vector<int> zeros(days_.size());
    AchieveBase::ReadWriteSystem(stream);
    Lib::ReadWriteDefault(stream, clear_, noFlags);
    Lib::ReadWriteDefault(stream, new_, noFlags);
    Lib::ReadWriteDefault(stream, maxDifficult_, zeros);
    for (const int level : maxDifficult_) Lib::RequireWithin(level, 0, Lib::MAX_STORED_LEVEL, "a difficulty");

    const std::lock_guard lock(stateLock_);
    if (Lib::CheckReadWrite(stream)) {
        Lib::ReadWriteDefault(stream, score_, zeros);
    } else {
        score_ = zeros;
    }
}

float StageData::SortValue() const {
    return static_cast<float>(id_ + SORT_BASE);
}

int StageData::AchieveCount() const {
    return Sum(maxDifficult_);
}

// Opens one part more than were cleared, up to the part count: of 3 parts, 1 cleared gives 2 open
// and 3 cleared gives 3. It counts flags without regard to which parts they belong to.
StageData::Pages StageData::PageInfo() const {
    const auto cleared = static_cast<int>(std::count(clear_.begin(), clear_.end(), true));
    return {cleared, std::min(PartCount(), cleared + 1)};
}

bool StageData::IsNew() const {
    const int open = PageInfo().open;
    for (int part = 0; part < open; ++part) {
        if (!new_.at(part)) return true;
    }
    return false;
}

// Days count from 0, so dayMax_ - 1 is the last one. The clamp keeps negative columns from giving
// a negative result.
int StageData::AppearValue(int day, int ratio) const {
    const int byDay = Graph::Easing(0, appearLast_, dayMax_ - 1, day, 0);
    return std::max(0, byDay + Graph::Easing(appearMin_, appearMax_, FULL_DAY, ratio, 0));
}

// The day's bonus shifts both ends of the range and the division drops the fraction: with numMin_
// 10, numMax_ 30 and a bonus of 5, the ends are 15 and 35 tenths, giving groups of 1 to 3.
int StageData::GetNum(int day, int ratio) const {
    const int byDay = Graph::Easing(0, numLast_, dayMax_ - 1, day, 0);
    return Graph::Easing(byDay + numMin_, byDay + numMax_, FULL_DAY, ratio, 0) / 10;
}

int StageData::GetEnemyId(int day, int ratio) const {
    return PickEnemy(table_, [=](const std::vector<int>& row) {
        return row.at(Script::Day) <= day && row.at(Script::HourMin) <= ratio && ratio <= row.at(Script::HourMax);
    });
}

int StageData::GetEnemyId(int day) const {
    return PickEnemy(table_, [=](const std::vector<int>& row) { return row.at(Script::Day) <= day; });
}

std::vector<int> StageData::GetMonsterId(int stageId, int day) {
    std::vector<int> ids;
    for (const StageData& stage : Xls::StageDataList()) {
        // Relies on the list being in ascending id order; a lower id further on would be missed.
        if (stage.id_ > stageId) break;
        for (const std::vector<int>& row : stage.table_) {
            const bool reached = stage.id_ < stageId || row.at(Script::Day) <= day;
            const int id = row.at(Script::Model);
            if (reached && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
        }
    }
    return ids;
}

std::vector<StageData::Terrain> StageData::GetTerrain() const {
    std::vector<Terrain> rules;
    for (const std::vector<int>& row : terrain_) {
        // The row holds position before ratio, the reverse of the struct: 2, 50, 7, 8 becomes
        // position 2, ratio 50 and ids 7 and 8.
        rules.push_back({.ratio_ = row.at(1), .pos_ = row.at(0), .ids_ = {row.begin() + 2, row.end()}});
    }
    return rules;
}

int StageData::Score(int part) const {
    const std::lock_guard lock(stateLock_);
    return score_.at(part);
}

void StageData::SetScore(int part, int score) {
    const std::lock_guard lock(stateLock_);
    score_.at(part) = score;
}

int StageData::TotalScore() const {
    const std::lock_guard lock(stateLock_);
    return Sum(score_);
}

void StageData::QueueNetScore() {
    const std::lock_guard lock(stateLock_);
    ++netQueued_;
}

void StageData::UpdateNetScore() {
    const std::lock_guard refresh(lock_);
    {
        // Using up the announcement and raising netLoad_ under one lock leaves no moment in which
        // the ranking looks idle.
        const std::lock_guard lock(stateLock_);
        netScore_.clear();
        netRank_ = -1;
        netLoad_ = true;
        if (netQueued_ > 0) --netQueued_;
    }
    try {
        // TotalScore takes stateLock_ itself and std::mutex is not recursive, so the block above
        // must have ended by now.
        FetchRanking(TotalScore());
    } catch (const std::exception& error) {
        Lib::Log(error.what());
    }
    const std::lock_guard lock(stateLock_);
    netLoad_ = false;
}

// Ranks by the same total it posted, even if a score changes meanwhile. The first match counts:
// for 900, 700, 700 and a total of 700 the rank is 2. Readers can see a partly filled list while
// this runs.
void StageData::FetchRanking(int total) {
    const std::string reply = Http::Connect("rank.php", Http::Post{"data", ToText(id_) + "," + ToText(total)});
    const std::vector<std::string> lines = Lib::Split(reply, "\n", true, true);
    for (std::size_t i = REPLY_HEADER_LINES; i < lines.size(); ++i) {
        const int score = ParseNumber<int>(lines[i]);
        const std::lock_guard lock(stateLock_);
        netScore_.push_back(score);
        if (netRank_ < 0 && score == total) netRank_ = static_cast<int>(netScore_.size());
    }
}

StageData::Ranking StageData::NetRanking() const {
    const std::lock_guard lock(stateLock_);
    return {netScore_, netRank_, netLoad_ || netQueued_ > 0};
}

bool StageData::IsNetLoad() const {
    const std::lock_guard lock(stateLock_);
    return netLoad_ || netQueued_ > 0;
}

std::string StageData::NetRankValue() const {
    const std::lock_guard lock(stateLock_);
    if (netScore_.empty()) return {};
    return netRank_ < 0 ? "--" : ToText(netRank_);
}

}  // namespace kabbit::data
