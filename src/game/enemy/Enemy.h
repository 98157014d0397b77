#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Fwd.h"
#include "game/UnitBase.h"

namespace kabbit::game::enemy {

/// The cells one enemy stands on: none off the grid, up to nine for the boss. Lives on the stack.
class UnderChips {
public:
    void push_back(Chip* chip) { chips_[size_++] = chip; }
    Chip* const* begin() const { return chips_.data(); }
    Chip* const* end() const { return chips_.data() + size_; }
    Chip* operator[](std::size_t index) const { return chips_[index]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    std::array<Chip*, 9> chips_;
    std::size_t size_ = 0;
};

/// One monster on the field, or the carrier of a special object (a chest, a missile, a terrain obstacle).
///
/// Enemies are made by `EnemyControl::NewEnemy` and the `Create` factories. They belong to the field and stay valid
/// until the day ends, also after they have died and left their row.
class Enemy final : public UnitBase {
public:
    static constexpr int STATE_WALK = 0;
    static constexpr int STATE_ENTRY = 1;
    static constexpr int STATE_ATTACK_WAIT = 2;
    static constexpr int STATE_ATTACK = 3;
    static constexpr int STATE_WARP_IN = 4;
    static constexpr int STATE_WARP_OUT = 5;
    static constexpr int STATE_SUPPORT = 6;

    static constexpr int FADE_MAX = 30;
    static constexpr float BOSS_SCALE = 4.0f;
    static constexpr int HIGH_SPEED_FRAME = 120;
    static constexpr int WIND_MAX = 30;

    /// The one boss whose picture is large already: it is drawn at twice its size and enters a row higher.
    static constexpr int LARGE_BOSS_ID = 142;

    struct FrameInfo {
        bool hit_ = false;  ///< The new frame is one on which the attack lands.
        bool end_ = false;  ///< The animation has wrapped to its first frame.
    };

    /// A slide of one cell.
    struct PushInfo {
        static constexpr int MAX_FRAME = 10;

        /// `dir` is an index of `Lib::DIR_LIST`.
        PushInfo(float x, float y, int edging, int dir);
        float X() const;
        float Y() const;

        int frame_ = 0;
        int edging_;
        float sx_, sy_, ex_, ey_;
    };

    /// The boss going up in flames. The battle screen creates it and drives it.
    class DeadExplosion {
    public:
        DeadExplosion();
        /// False once the boss has faded away.
        bool Update();
        void Draw(Graphics& g, const Enemy& boss, float x, float y) const;

    private:
        struct Effect {
            int wait_, frame_, x_, y_;
        };

        std::vector<Effect> effects_;
        int step_ = 0;
        int frame_ = 0;
    };

    class CasketInfo;   // EnemyCasket.h
    class MissileInfo;  // EnemyMissile.h
    class TerrainInfo;  // EnemyTerrain.h

    /// What makes an enemy a special object. It replaces the state machine and the body.
    class ObjectInfo {
    public:
        enum class Kind { Casket, Missile, Terrain };

        virtual ~ObjectInfo() = default;
        /// Reports false when the object has arrived on its cell and may be hit.
        virtual bool Update() = 0;
        virtual void Draw(Graphics& g, float x, float y) = 0;

        Enemy& enemy_;
        const Kind kind_;
        bool deadFrying_ = true;  ///< On death the body flies off and drops its money.

    protected:
        ObjectInfo(Enemy& enemy, Kind kind) : enemy_(enemy), kind_(kind) {}
    };

    /// A monster; the stage boss when `big`. With a `jumpWait` above 0 it hops in after that many frames.
    Enemy(EnemyControl& control, Field& field, int modelId, bool big, int jumpWait);
    /// The bare carrier of a special object.
    Enemy(EnemyControl& control, Field& field);

    /// These stand nowhere until `EnemyControl::AddEnemy` places them.
    static Enemy& CreateCasket(EnemyControl& control, Field& field);
    static Enemy& CreateTerrain(EnemyControl& control, Field& field, int terrainId);
    static Enemy& CreateMissile(EnemyControl& control, Field& field, Enemy& parent, int count, const Sprite& sprite);

    /// A motion of the model's own folder.
    static Motion& GetMotion(const EnemyModel& model, int motionId);

    /// Chests and terrain objects have no model: ask `HasModel` first where one may turn up.
    EnemyModel& Model() const;
    bool HasModel() const { return modelId_ >= 0; }
    bool IsMiniBoss() const;
    float Attack() const;
    float Speed() const;
    /// Rolled anew on every call.
    float Money() const;
    float AttackWait() const;
    float GetMiniBossMaxHP() const;
    int MotionId() const;
    int ProgressWait() const;
    float DrawX() const override { return x_; }
    float DrawY() const override { return y_; }

    bool IsObject(ObjectInfo::Kind kind) const { return objInfo_ && objInfo_->kind_ == kind; }
    /// Null when the enemy is anything else.
    CasketInfo* AsCasket() const;
    TerrainInfo* AsTerrain() const;
    /// The record of a terrain object; null for every other enemy.
    TerrainModel* GetTerrainModel() const;

    void ChangeState(int state) override;
    void Update() override;
    FrameInfo Frame();
    void Draw(Graphics& g, float x, float y);

    /// Blows the enemy to the right: all the way to the edge of the grid when `max`.
    void SetWind(bool max);
    bool CheckMagicWind() const { return !objInfo_; }
    /// One frame of poison. True when the enemy is dead.
    bool PoisonDamage(bool resist);
    /// Makes this the offspring of `parent`: as resistant, counted alike, and frail when the parent is a mini boss.
    void InheritFrom(const Enemy& parent);

    UnderChips GetUnderChip() const;
    /// The other enemies within the model's range, in columns and in rows.
    std::vector<Enemy*> GetAreaEnemy() const;
    /// Where the current frame's attack leaves the body: its last sprite, or an empty one at (0, 0).
    Sprite HitSprite() const;

    /// The units and buildings an attack would reach now. The result holds until the next call.
    std::span<FighterBase* const> GetTarget();
    FighterBase* GetTarget(const Chip& chip) const;
    /// The first living occupant from `chip` leftwards, over at most `range` further cells.
    FighterBase* GetTarget(const Chip& chip, int range) const;
    /// One attack. `chip` is the cell at the enemy's position, null off the grid.
    void AddRange(std::span<FighterBase* const> targets, Chip* chip);
    /// Deals this enemy's attack, with a roll for a critical hit.
    void Hit(FighterBase& target, bool range);
    /// Hits every cell of `Field::GetAreaChips` with an explosion that spreads from the centre.
    void Blast(int length, int ax, int ay);

    EnemyControl& parent_;
    bool isBoss_ = false;
    bool isResist_ = false;  ///< Status effects and the wind do less to it.
    bool showBig_ = false;
    float x_ = 0;  ///< With `y_`, the bottom centre of the body.
    float y_ = 0;
    int createId_ = 0;
    int divideFrame_ = 0;  ///< Hits taken; a dividing enemy splits on every third.
    int highSpeed_ = 0;    ///< Frames of speed-up left.
    bool isAchieve_ = true;
    std::optional<PushInfo> pushInfo_;
    std::unique_ptr<ObjectInfo> objInfo_;
    bool isFreeze_ = false;  ///< With the next two, the cell magic felt in the last update.
    bool isGravity_ = false;
    bool isPoison_ = false;
    bool isGold_ = false;
    std::optional<DeadExplosion> deadExplosion_;

private:
    struct Captive {
        FighterBase* unit;
        int frame;
    };
    static constexpr int CAPTURE_FRAME = 4;
    static constexpr int JUMP_FRAME = 20;

    /// How much the cells under the enemy hold it back.
    struct Drag {
        int count = 0;
        float ratio = 1;
    };

    Motion& BodyMotion() const { return GetMotion(Model(), MotionId()); }

    bool UpdateJump();
    void _Update();
    void UpdateWind();
    std::optional<Drag> FeelCells(bool resist);
    bool FeelMagic(const Chip& chip, bool resist, int& slowCount);
    bool PassSlow(int count, bool resist);
    bool UpdatePush();
    void UpdateWarp();
    void StepWalk(Chip* chip, float speed);
    void StepAttackWait(Chip* chip);
    void StepAttack(Chip* chip);
    void StepSupport();
    void SpeedUpNeighbours() const;
    void MoveToRandomCell(int firstColumn);

    void AddTargetsFrom(const Chip& chip);
    void AddTarget(FighterBase* unit);
    void _AddRange(std::span<FighterBase* const> targets, Chip* chip, int count);
    void AttackClose(std::span<FighterBase* const> targets);
    void AttackFire(std::span<FighterBase* const> targets, const Chip* chip);
    void AttackCapture(std::span<FighterBase* const> targets);
    void AttackCannon(std::span<FighterBase* const> targets);
    void AttackMissile(int count);
    void AttackLight();
    void AttackRush();
    void AttackGus();
    void AttackLine();
    Chip* RandomOccupiedCell() const;
    Chip* ClaimAnyCell();
    Chip* ClaimCellAhead();
    bool IsClaimed(const Chip* chip) const;

    std::optional<int> Tint() const;
    float BodyScale() const;
    int WarpAlpha() const;
    void DrawObject(Graphics& g, float x, float y) const;
    void DrawBody(Graphics& g, float x, float y) const;
    void DrawCaptives(Graphics& g) const;

    float wait_ = 0;  ///< Attack cooldown.
    int attackCount_ = 0;
    int warpCount_ = 0;
    int warpFrame_ = 0;
    std::vector<Captive> capture_;
    int supportWait_ = 0;
    bool jumpFlag_ = false;
    int jumpWait_ = 0;
    int jumpFrame_ = 0;
    std::vector<const Chip*> missilePos_;  ///< Cells this attack motion has aimed at already.
    float isQuake_ = 0;                    ///< With `isWind_`, how far the auras shake the body.
    float isWind_ = 0;
    int poisonFrame_ = 0;
    int windFrame_ = 0;
    float windPos_ = 0;
    bool windMax_ = false;
    float slowProgress_ = 0;
    std::vector<FighterBase*> targets_;  ///< Kept so that looking for targets allocates nothing.
};

}  // namespace kabbit::game::enemy
