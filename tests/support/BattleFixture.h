#pragma once

#include <functional>
#include <vector>

#include "data/EnemyModel.h"
#include "game/Build.h"
#include "game/EnemyControl.h"
#include "game/Fighter.h"
#include "game/PlayerData.h"
#include "game/enemy/Enemy.h"
#include "playtest/Staging.h"
#include "support/GameFixture.h"

namespace kabbit {

/// The booted game on the first day of a stage that sends nothing by itself, so that only what a test places takes
/// part. The tables are the real ones, and a test may change its copy of them. There is no battle screen unless the
/// test opens one.
class BattleFixture : public GameFixture {
protected:
    BattleFixture();

    /// Starts over on an empty field, as after changing the stage record or the shop.
    void NewDay();
    /// Starts the day on the real battle screen, and runs it until the title has gone.
    GameForm& OpenBattleScreen();

    PlayerData& player() const;
    Field& field() const { return *player().field_; }
    EnemyControl& control() const { return *player().enemyControl_; }
    StageData& stage() const { return control().Model(); }
    UserData& user() const;
    Chip& Cell(int ax, int ay) const { return field().chips_.at(ay).at(ax); }

    void Tick(int ticks = 1);
    /// The ticks it took until `done` held; -1 when it still doesn't after `patience` ticks.
    int TickUntil(const std::function<bool()>& done, int patience = 2000);

    Fighter& AddUnit(int modelId, int ax, int ay) const { return playtest::PlaceUnit(field(), modelId, ax, ay); }
    Build& AddBuilding(int modelId, int ax, int ay) const { return playtest::PlaceBuilding(field(), modelId, ax, ay); }
    /// The first unit of that attack type.
    Fighter& AddOfType(int type, int ax, int ay) const;
    /// A building with 1000 hit points: something to be hit that never hits back.
    Build& AddDummy(int ax, int ay) const;
    /// It can be hit at once, and the cell maps list it.
    Enemy& AddEnemy(const EnemyModel& model, int ax, int ay, bool boss = false) const;

    /// A new row of the enemy table to adjust: a plain walker that takes ordinary damage from everything, has 100 hit
    /// points, speed 20 and range 1, and hits for 10 every 60 ticks.
    EnemyModel& NewEnemyModel() const;
    /// The first record of that type.
    static FighterModel& UnitOfType(int type);
    static MagicData& MagicOfType(int type);
    /// The plain melee unit that every player starts with.
    static FighterModel& Swordsman();
    /// Opens an ability for the units that are placed from now on.
    static void Learn(FighterModel& model, int ability);
    /// Puts a new piece of that kind into the deck; it joins the command row with the next day.
    Equip& Carry(int equipType, int subType = 0) const;
    /// The first slot of the command row that holds a unit.
    const MenuItem& UnitSlot() const;
    /// Sets the level of the first shop record of that type.
    static void Buy(int shopType, int level = 1);

    /// Everything in the enemy rows, top row first.
    std::vector<Enemy*> Enemies() const;
    template <class Effect>
    std::vector<Effect*> Effects() const {
        std::vector<Effect*> found;
        for (const auto& effect : field().effect_) {
            if (auto* match = dynamic_cast<Effect*>(effect.get())) found.push_back(match);
        }
        return found;
    }
};

}  // namespace kabbit
