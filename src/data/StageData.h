#pragma once

#include <mutex>

#include "data/AchieveBase.h"

namespace kabbit::data {

/// A stage: its parts and days, what appears in them, the player's progress and the online ranking.
class StageData : public AchieveBase {
public:
    static constexpr int POS_LEFT = 0;
    static constexpr int POS_CENTER = 1;
    static constexpr int POS_RIGHT = 2;

    /// The columns of a row of `table_`.
    struct Script {
        static constexpr int Day = 0;      ///< First day on which the row counts.
        static constexpr int HourMin = 1;  ///< Range of the day's progress, 0 to 100.
        static constexpr int HourMax = 2;
        static constexpr int Ratio = 3;  ///< Chance in percent.
        static constexpr int Model = 4;
    };

    /// One rule for placing terrain objects at the start of a day.
    struct Terrain {
        int ratio_ = 0;
        int pos_ = POS_LEFT;
        std::vector<int> ids_;
    };

    struct Pages {
        int cleared;
        int open;
    };

    /// The ranking at one moment.
    struct Ranking {
        std::vector<int> scores;  ///< Best first.
        int rank = -1;            ///< The player's, from 1.
        bool loading = false;     ///< A refresh is running or has been announced.
    };

    static const std::array<AchieveRow, 10> DataTable;

    std::vector<Column> Columns() override;
    void DataLoadInit() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Name() const override { return name_; }
    std::string Explain() const override { return {}; }
    float SortValue() const override;
    std::span<const AchieveRow> Table() const override { return DataTable; }
    int AchieveCount() const override;

    int PartCount() const { return static_cast<int>(days_.size()); }
    /// The length of the longest part. All curves run over it, so shorter parts never reach their ends.
    int DayMax() const { return dayMax_; }
    void SetDayMax(int days) { dayMax_ = days; }
    Pages PageInfo() const;
    /// Whether an open part has not been entered yet.
    bool IsNew() const;

    /// `ratio` is the day's progress, 0 to 100.
    int AppearValue(int day, int ratio) const;
    int GetNum(int day, int ratio) const;
    /// A random enemy of the spawn table, or enemy 0 when no row comes up.
    int GetEnemyId(int day, int ratio) const;
    int GetEnemyId(int day) const;
    /// Every enemy that the stages up to that day of that stage can spawn.
    static std::vector<int> GetMonsterId(int stageId, int day);
    std::vector<Terrain> GetTerrain() const;

    // Scores and ranking are shared with the refreshing threads. Of these calls only UpdateNetScore ever waits long.

    /// The best score of a part.
    int Score(int part) const;
    void SetScore(int part, int score);
    int TotalScore() const;

    /// Announces one coming UpdateNetScore, so that the ranking counts as loading from now until that call has ended.
    void QueueNetScore();
    /// Posts the total score and fetches the ranking; failures are logged. Never call it on the UI thread.
    void UpdateNetScore();
    Ranking NetRanking() const;
    bool IsNetLoad() const;
    /// The player's rank; "--" when unranked, empty while there are no scores.
    std::string NetRankValue() const;

    std::string name_;
    bool isSummonBoss_ = false;
    int bgmId_ = 0;
    int thumbnailId_ = 0;
    int imgId_ = 0;
    int bossId_ = -1;
    std::vector<int> stamina_;  ///< Per part. Not charged: departing is free.
    std::vector<int> days_;     ///< Per part.
    int appearMin_ = 0;
    int appearMax_ = 0;
    int numMin_ = 0;  ///< Group sizes are in tenths.
    int numMax_ = 0;
    int appearLast_ = 0;
    int numLast_ = 0;
    int lvMin_ = 0;
    int lvMax_ = 0;
    IntRows table_;    ///< The spawn table; see Script.
    IntRows terrain_;  ///< Rows of position, ratio and terrain ids.
    int gusType_ = 0;
    int waveType_ = 0;

    // Progress, one entry per part.
    std::vector<bool> clear_;
    std::vector<bool> new_;  ///< The part has been entered.
    std::vector<int> maxDifficult_;

protected:
    std::string_view AchieveTemplate() const override { return "<0> 合計難易度 <1>達成"; }

private:
    void FetchRanking(int total);

    int dayMax_ = 0;

    /// Orders the refreshes. Its holder waits for the UI thread, which therefore must never take it.
    std::mutex lock_;
    /// Guards the fields below, and is only ever held briefly.
    mutable std::mutex stateLock_;
    std::vector<int> score_;
    std::vector<int> netScore_;
    int netRank_ = -1;
    bool netLoad_ = false;
    int netQueued_ = 0;
};

}  // namespace kabbit::data
