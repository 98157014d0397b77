#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Fwd.h"
#include "ext/game/PointAnime.h"
#include "game/Boost.h"
#include "game/DeckManager.h"
#include "game/Equip.h"
#include "game/Mail.h"
#include "game/RoomEffect.h"
#include "game/StampSheet.h"
#include "game/UserAchieve.h"
#include "game/Work.h"

namespace kabbit::game {

/// Everything the player keeps from stage to stage, apart from what the table records hold themselves.
class UserData {
public:
    static constexpr int EnemyAddMul = 2;
    static constexpr int POINT_MONEY = 0;
    static constexpr int POINT_TICKET = 1;
    static constexpr std::array<int, 2> POINT_MAX{100000, 10000};
    static constexpr int FLAG_TUTORIAL = 0;
    static constexpr std::array<std::string_view, 1> FLAG_LIST{"チュートリアル"};

    /// Needs the shop table. The result has no deck yet: load into it, or use `Create`.
    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    /// A new player. Stored in `user` before `Init` runs, because building a deck looks the player up.
    static void Create(std::unique_ptr<UserData>& user);
    void Init();

    float Money() const { return point_[POINT_MONEY]; }
    void SetMoney(float value) { SetPoint(POINT_MONEY, value); }
    bool IsMoneyMax() const { return Money() >= POINT_MAX[POINT_MONEY]; }
    float Ticket() const { return point_[POINT_TICKET]; }
    void SetTicket(float value) { SetPoint(POINT_TICKET, value); }
    bool IsTicketMax() const { return Ticket() >= POINT_MAX[POINT_TICKET]; }
    /// Stores the value, limited to 0 and the cap, and lets the currency's counter run to it.
    void SetPoint(int type, float value);
    /// Creates the counters at 0; with `set` they count up to the current values.
    void InitPointAnime(bool set);

    /// The highest difficulty bought so far, and the highest the shop sells.
    static int EnemyAddLvMax();
    static int EnemyAddLvFull();

    /// The boost that this item starts; null for other items.
    Boost* GetBoost(const ItemData& item);

    /// Once a frame: advances the timers and counters, and recomputes `unitRatio_`.
    void Update();
    /// Ticks the boosts when more than a second has passed since the last tick.
    void UpdateBoost();
    void UpdateEquipEffect(const Force& force) { equipEffect_.Update(force); }

    /// The screen that welcomes back the units whose training is over; null when there are none.
    std::shared_ptr<SubForm> CheckLvupEnd() const;

    static float StaminaAdd() { return 1; }
    static int StaminaValueMax();
    int StaminaTimeMax() const;

    /// Moves stamina, training and work on by `time` milliseconds.
    void DebugUpdateTime(std::int64_t time);

    /// Reading throws when the stored lengths or the focused deck make no sense.
    void ReadWrite(RecordStream stream);

    Boost shrineBoost_;
    Boost taiyakiBoost_;
    Boost trainingBoost_;
    std::optional<StampSheet> adStampSheet_;  ///< None until bought.
    std::optional<StampSheet> dailyStampSheet_;
    TerrainAchieve terrainAchieve_;
    GasAchieve gasAchieve_;
    WaveAchieve waveAchieve_;
    CasketAchieve casketAchieve_;
    AurenAchieve aurenAchieve_;
    Stamina stamina_;
    std::vector<Work> work_;  ///< By `Work::TYPE_*`.
    std::vector<EquipStock> equipStocks_;
    int enemyAddLv_ = 0;      ///< The difficulty chosen for the next stage.
    std::vector<Mail> mail_;  ///< Oldest first.
    std::vector<std::shared_ptr<Equip>> equips_;
    DeckManager deckManager_;
    std::vector<PointAnime> pointAnimes_;  ///< By currency; empty until `InitPointAnime`.
    std::vector<float> point_;
    std::vector<bool> flags_;
    std::int64_t adWait_ = 0;         ///< Milliseconds until the next advertisement item may be used. Not saved.
    std::array<int, 5> unitRatio_{};  ///< Percent for attack, HP, speed, cost and money, from purchases and figures.
    RoomEffect equipEffect_;

private:
    void BindStamina();
    void UpdateUnitRatio();
    void CheckLoaded() const;

    std::int64_t updateLastTime_ = 0;
    std::int64_t boostLast_ = 0;
};

}  // namespace kabbit::game
