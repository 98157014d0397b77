#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "Fwd.h"
#include "ext/util/RecordStream.h"
#include "game/AurenData.h"
#include "game/MenuItem.h"
#include "game/Point.h"
#include "game/StageScore.h"
#include "game/UnitObj.h"

namespace kabbit::game {

/// The player's side of the stage in progress: the running day, and what one day carries over to the next.
///
/// Only the carried values are saved. The day itself, field and enemies included, exists from InitGame on.
class PlayerData {
public:
    /// Ticks in a day.
    static constexpr int TIME_MAX = 5940;

    /// A slot of the equipment page that holds a magic.
    struct MagicSlot {
        int slot;
        int magicId;
    };

    PlayerData();
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;
    ~PlayerData();

    void NewGame();
    /// Starts the day from the carried values, freeing the previous day's field, units and enemies. With `full` the
    /// food, the magics and the prayer gauge start filled.
    void InitGame(bool full);
    /// One tick of the player's side; the enemy control's follows it.
    void Update();

    /// Grows the prayer gauge by `mul` ticks' worth, and AddAuren marks that as a bonus.
    void UpdateAuren(float mul);
    void AddAuren(float mul);
    float AurenRatio() const { return std::clamp(auren_.Point() / AurenData::MaxPoint, 0.0f, 1.0f); }
    bool IsAurenMax() const { return AurenRatio() >= 1; }

    float Food() const { return point_[Point::FOOD].Value(); }
    float Wood() const { return point_[Point::WOOD].Value(); }
    float Stone() const { return point_[Point::STONE].Value(); }
    float Money() const { return point_[Point::MONEY].Value(); }
    void SetFood(float value) { point_[Point::FOOD].SetValue(value); }
    void SetWood(float value) { point_[Point::WOOD].SetValue(value); }
    void SetStone(float value) { point_[Point::STONE].SetValue(value); }
    void SetMoney(float value) { point_[Point::MONEY].SetValue(value); }
    float FoodMax() const { return point_[Point::FOOD].ValueMax(); }
    float WoodMax() const { return point_[Point::WOOD].ValueMax(); }
    float StoneMax() const { return point_[Point::STONE].ValueMax(); }
    float MoneyMax() const { return point_[Point::MONEY].ValueMax(); }

    int MenuPageMax() const { return static_cast<int>(menu_.size()); }
    const std::vector<MenuItem>& Menus() const { return menu_[menuPage_]; }
    /// The first slot of the shown page under a point, or null. `costCheck` passes over slots that are not active.
    const MenuItem* GetMenu(int px, int py, bool costCheck) const;
    void ChangePage() { menuPage_ = (menuPage_ + 1) % MenuPageMax(); }
    std::vector<MagicSlot> GetMagicMenu() const;
    /// Builds the force of the focused deck anew.
    static Force GetFormation();

    /// The day's remaining time in percent.
    int TimeRatio() const;

    void ReadWrite(RecordStream stream);

    AurenData auren_;
    std::array<Point, Point::MAX> point_;
    /// The command row's pages, indexed like a Force.
    std::array<std::vector<MenuItem>, std::tuple_size_v<Force>> menu_;
    int menuPage_ = 0;

    // Carried from day to day.
    std::array<int, Point::MAX> pointLv_ = {1, 1, 1, 1};
    std::array<float, Point::MAX> stagePoint_ = {};
    float aurenClearPoint_ = 0;
    int aurenClearAdd_ = 0;

    std::unique_ptr<Field> field_;
    std::unique_ptr<EnemyControl> enemyControl_;
    int time_ = 0;  ///< Ticks left in the day; the battle screen counts it down.
    StageScore stageScore_;
    int loopCounter_ = 0;
    int enemyScore_ = 0;
    int enemyTotalScore_ = 0;

private:
    void InitPoints(bool full);
    void InitGauge(bool full);
    void InitMenu(const Force& force);
};

}  // namespace kabbit::game
