/*
 * Stores an achievement's progress and finds the threshold and reward of the level to claim next.
 * The saved level is the row index into Table(), which a subclass may replace.
 */
#include "data/AchieveBase.h"

#include <algorithm>

#include "ext/util/LibStreamChecks.h"
#include "ext/util/LibString.h"

namespace kabbit::data {

const std::array<AchieveRow, 28> AchieveBase::DataTable = {{
    {10, 50},    {50, 75},    {100, 100},  {150, 125},  {200, 150},  {250, 175},  {300, 200},
    {350, 225},  {400, 250},  {500, 275},  {1000, 300}, {1500, 325}, {2000, 350}, {2500, 375},
    {3000, 400}, {3500, 425}, {4000, 450}, {4500, 475}, {5000, 500}, {5500, 525}, {6000, 550},
    {6500, 575}, {7000, 600}, {7500, 625}, {8000, 650}, {8500, 675}, {9000, 700}, {9999, 1000},
}};

void AchieveBase::InitSystem() {
    BaseData::InitSystem();
    open_ = false;
    achieveLv_ = 0;
    achieveCount_ = 0;
}

void AchieveBase::ReadWriteSystem(RecordStream stream) {
    BaseData::ReadWriteSystem(stream);
    Lib::ReadWrite(stream, open_);
    Lib::ReadWriteLevel(stream, achieveLv_);
    Lib::ReadWriteWithin(stream, achieveCount_, 0, Lib::MAX_STORED_COUNT, "an achievement's count");
}

std::string AchieveBase::AchieveExplain() const {
    return Lib::Replace(AchieveTemplate(), Name(), AchieveValue());
}

// With the 28 rows of DataTable, level 27 still has a row to claim and level 28 means that all are
// claimed.
bool AchieveBase::IsAchieveLvMax() const {
    return achieveLv_ >= std::ssize(Table());
}

const AchieveRow& AchieveBase::CurrentRow() const {
    const std::span<const AchieveRow> table = Table();
    // Level 28 of DataTable is clamped to row 27, threshold 9999 and reward 1000. A table needs at
    // least one row for these bounds to hold.
    return table[std::clamp(achieveLv_, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace kabbit::data
