#pragma once

#include <array>
#include <span>
#include <vector>

#include "Fwd.h"
#include "game/Field.h"
#include "game/Gus.h"

namespace kabbit::game {

/// The enemy side of one battle day: terrain, spawning, chests, bosses, gas and waves, and the rewards of every death.
///
/// The chest countdown and the mini-boss weights carry over from one battle to the next.
class EnemyControl {
public:
    using EnemyList = std::vector<Enemy*>;
    /// Indexed [row][column].
    using CellMap = std::array<std::array<EnemyList, Field::SizeW>, Field::SizeH>;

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
    EnemyControl(const EnemyControl&) = delete;
    EnemyControl& operator=(const EnemyControl&) = delete;

    StageData& Model() const;

    /// One tick. `ratio` is the day time left in percent, 0 during the boss battle.
    void Update(int day, int ratio);

    /// A monster that stands nowhere yet; `AddEnemy` puts it on the field.
    Enemy& NewEnemy(int modelId, bool big = false, int jumpWait = 0);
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
    std::array<EnemyList, Field::SizeH> list_;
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
    float next_ = 0;  ///< Ticks until the next group.
    int createId_ = 0;
    std::vector<Delay> delayAdd_;
    std::vector<int> gusReserve_;  ///< Countdowns of the clouds and waves to come.
    int oldGusPos_ = -1;
    int miniBossFrame_ = 0;
};

}  // namespace kabbit::game
