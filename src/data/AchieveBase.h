#pragma once

#include "data/BaseData.h"

namespace kabbit::data {

/// One level of an achievement.
struct AchieveRow {
    int threshold;
    int reward;  ///< In tickets.
};

/// A record with a counter that earns rewards at a series of thresholds.
class AchieveBase : public BaseData {
public:
    static const std::array<AchieveRow, 28> DataTable;

    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    virtual std::string Name() const = 0;
    virtual std::string Explain() const = 0;
    virtual float SortValue() const = 0;
    virtual std::span<const AchieveRow> Table() const { return DataTable; }
    virtual int AchieveCount() const { return achieveCount_; }
    /// The goal of the current level, in words.
    virtual std::string AchieveExplain() const;

    bool IsAchieveLvMax() const;
    bool IsAchieveTermOk() const { return AchieveCount() >= AchieveValue(); }
    /// Threshold and reward of the current level; of the last level once all are claimed.
    int AchieveValue() const { return CurrentRow().threshold; }
    int AchieveGetValue() const { return CurrentRow().reward; }

    bool open_ = false;
    int achieveLv_ = 0;  ///< The next level to claim.
    int achieveCount_ = 0;

protected:
    /// The Japanese template of the goal: <0> is the name and <1> the threshold.
    virtual std::string_view AchieveTemplate() const { return {}; }

private:
    const AchieveRow& CurrentRow() const;
};

}  // namespace kabbit::data
