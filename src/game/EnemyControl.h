#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Fwd.h"
#include "game/Gus.h"

namespace kabbit::game {

/// The enemy side of one battle day: terrain, spawning, chests, bosses, gas and waves, and the rewards of every death.
///
/// It owns every enemy of the day, dead ones included, so a pointer to one never dangles while the day lasts.
class EnemyControl {
public:
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 12;

    using EnemyList = std::vector<Enemy*>;
    /// Indexed [row][column].
    using CellMap = std::array<std::array<EnemyList, COLUMNS>, ROWS>;

    /// A summon to be made on the next update.
    struct Delay {
        Enemy* parent_;
        int id_;
        int wait_;
        int ax_;
        int ay_;
        bool isBig_;
    };

    /// Places the stage's terrain objects.
    EnemyControl(Field& field, int stageId);
    ~EnemyControl();
    EnemyControl(const EnemyControl&) = delete;
    EnemyControl& operator=(const EnemyControl&) = delete;

    /// The chest countdown and the mini-boss weights carry over between battles. This puts them back as they are when
    /// the application starts.
    static void ResetCarryOver();

    StageData& Model() const;

    /// One tick. `ratio` is the day time left in percent, 0 during the boss battle.
    void Update(int day, int ratio);

    /// A monster that stands nowhere yet; `SetAryPos` puts it on the field.
    Enemy& NewEnemy(int modelId, bool big = false, int jumpWait = 0);
    /// Keeps `enemy` until the day ends.
    Enemy& Adopt(std::unique_ptr<Enemy> enemy);
    int NextCreateId() { return createId_++; }

    /// Stands the enemy on a cell and moves it to the end of that row's list.
    void SetAryPos(Enemy& enemy, int ax, int ay);
    /// The same for an enemy that is in no row yet.
    void AddEnemy(Enemy& enemy, int ax, int ay);
    void AddRandomEnemy(int ax, int ay);
    void AddDelay(const Delay& delay) { delayAdd_.push_back(delay); }
    void AddGus(const Gus& gus) { gusList_.push_back(gus); }
    /// Sends the stage boss in; it crushes whatever stands on the last three columns.
    Enemy& AddBoss();
    Enemy* GetBoss() const;

    void SetMap();
    void RegistZSort();
    /// Kills every ordinary enemy that is not resistant and blows all gas and waves away.
    void Erase();
    /// One of `ids` at random. A first entry of -2 stands for any monster met so far.
    int GetBreedId(std::span<const int> ids) const;

    Field& field_;
    std::array<EnemyList, ROWS> list_;
    CellMap map_;         ///< Who stood on each cell at the end of the last update.
    CellMap terrainMap_;  ///< The terrain objects among them.
    std::vector<Gus> gusList_;

private:
    void PlaceTerrain();
    void UpdateCasket();
    void UpdateGusReserve();
    void StartReservedGus();
    void UpdateGus();
    void UpdateDelay();
    void UpdateSpawn(int day, int ratio);
    void ReserveGus(int num);
    void SpawnGroup(int count, int day, int progress);
    void UpdateEnemies();
    void UpdateMiniBoss();
    void EnterFromRight(Enemy& enemy, int row);

    /// Hands out the rewards for a dead enemy. False for the boss, which stays in its row.
    bool Defeat(Enemy& enemy);

    int id_;
    std::vector<std::unique_ptr<Enemy>> enemies_;
    float next_ = 0;  ///< Ticks until the next group.
    int createId_ = 0;
    std::vector<Delay> delayAdd_;
    std::vector<int> gusReserve_;  ///< Countdowns of the clouds and waves to come.
    int oldGusPos_ = -1;
    int miniBossFrame_ = 0;
};

}  // namespace kabbit::game
