#pragma once

#include <cstdint>
#include <optional>

#include "data/UnitBaseData.h"

namespace kabbit::data {

/// A kind of Kabbit: its table data, the player's progress with it, and the battle values that follow from both.
class FighterModel : public UnitBaseData {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_BLAST = 1;
    static constexpr int TYPE_MAGIC = 2;
    static constexpr int TYPE_HAMMER = 3;
    static constexpr int TYPE_SHIELD = 4;
    static constexpr int TYPE_HEAL = 5;
    static constexpr int TYPE_AREA = 6;
    static constexpr int TYPE_NONE = 7;
    static constexpr int TYPE_REFLECT = 8;
    static constexpr int TYPE_BULLET = 9;
    static constexpr int TYPE_PUSH_BACK = 10;
    static constexpr int TYPE_WIND = 11;
    static constexpr int TYPE_QUAKE = 12;
    static constexpr int TYPE_SHOTGUN = 13;
    static constexpr int TYPE_IAI = 14;
    static constexpr int TYPE_SUPPORT = 15;
    static constexpr int TYPE_MAGIC_POW = 16;

    // The building a unit supports.
    static constexpr int CHIP_NONE = -1;
    static constexpr int CHIP_FIELD = 0;
    static constexpr int CHIP_TREE = 1;
    static constexpr int CHIP_MINE = 2;

    // Units with attack areas of their own.
    static constexpr int ID_FIRE = 10;
    static constexpr int ID_KOVA = 17;
    static constexpr int ID_CHAINSAW = 20;
    static constexpr int ID_DRILL = 21;

    struct LvupState {
        static constexpr int None = 0;
        static constexpr int Active = 1;
        static constexpr int End = 2;
    };

    /// Attack attributes, and the five grades of effectiveness that enemies and terrain have for each.
    struct Atttibute {
        static constexpr int TYPE_NONE = -1;
        static constexpr int TYPE_BLOW = 0;
        static constexpr int TYPE_SLASH = 1;
        static constexpr int TYPE_STAB = 2;
        static constexpr int TYPE_BULLET = 3;
        static constexpr int TYPE_FIRE = 4;
        static constexpr int TYPE_BLAST = 5;
        static constexpr int TYPE_MAGIC = 6;
        static constexpr int TYPE_WIND = 7;
        static constexpr int TYPE_VIBRATION = 8;
        static constexpr int TYPE_ALL = 9;

        static constexpr std::array<float, 5> MulValue = {2, 1.5f, 1, 0.75f, 0};
        static constexpr std::array<std::string_view, 5> MulList = {"◎", "○", "△", "×", "-"};
    };
    static const std::array<TLText, 9> ATTLIBUTE_LIST;

    using Cells = std::vector<Chip*>;
    using Offset = std::array<int, 2>;  ///< dx, dy

    // Masks start at the unit's column and are centred on its row. CheerArea is a list of offsets instead.
    static const IntRows HammerArea;
    static const IntRows ShotgunArea;
    static const IntRows IaiArea;
    static const IntRows FireArea;
    static const IntRows QuakeArea;
    static const IntRows PushArea;
    static const IntRows CheerArea;

    /// The straight line from `min` at level 1 through `max` at level 99 and beyond, cut to two decimals.
    static float LvParam(float min, float max, int lv);
    static float LvParam(const std::vector<int>& range, int lv);
    static float LvParam(const std::vector<float>& range, int lv);
    /// The row of the damage digits for an effectiveness grade.
    static int AtttibuteMulMotion(int rate);

    std::vector<Column> Columns() override;
    void InitSystem() override;
    void NewGame() override;
    void ReadWrite(RecordStream stream) override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Name() const override { return name_; }
    std::string Explain() const override { return explain_; }
    float SortValue() const override;

    int Lv() const { return bonusLv_ + baseLv_; }
    float GetState(int type) const override;
    /// The four states it would have at trained level `lv`, without bonus levels.
    std::array<float, 4> GetLvValue(int lv) const;
    /// The summed effect of the opened slots of that ability.
    float AbilityValue(int type) const;
    bool OpenAbility(int type) const { return OpenSlots(type) > 0; }
    int Range() const;
    int Penetration() const;
    bool IsNoAttack() const;
    bool IsAreaAttack() const;
    /// Multiplies the money of the enemies it defeats.
    float MoneyRatio() const;
    /// A fresh roll on every call.
    bool IsCritical() const;

    /// Directions it attacks in besides straight ahead.
    std::vector<Offset> AddRange() const;
    /// The cells it attacks or supports from (x, y), or those of its self-destruction; none when it has no such area.
    std::optional<Cells> GetArea(Field& field, int x, int y, bool isAttack, bool isBomb) const;
    static Cells GetAryArea(Field& field, const IntRows& mask, int x, int y);
    static Cells GetDirArea(Field& field, const IntRows& offsets, int x, int y);
    Cells GetAttackLine(Field& field, int x, int y, int length) const;
    Cells GetMagicArea(Field& field, int x, int y) const;
    Cells GetBlastArea(Field& field, int x, int y) const { return GetMagicArea(field, x, y); }

    // Training runs on the wall clock; times are in milliseconds.
    bool IsBaseLvMax() const;
    bool IsLvupActive() const { return lvupState_ != LvupState::None; }
    bool IsLvupEnd() const;
    /// The time left.
    std::int64_t LvUpTime() const;
    std::int64_t LvUpTimeMax() const;
    int LvCost() const;
    void LvupStart();
    void LvupUpdate(std::int64_t time);
    void AddLvupTime(std::int64_t time);
    /// Raises the trained level and mails the player a reward.
    void LvupEnd();

    /// Draws the unit waiting, its feet at (x, y).
    void DrawSample(Graphics& g, float x, float y, int frame, float scale) const;

    std::string name_;
    int figureType_ = 0;
    bool firstFind_ = false;  ///< Available from the start.
    int type_ = TYPE_NORMAL;
    int attributeType_ = Atttibute::TYPE_NONE;
    float attributeValue_ = 0;  ///< Its attack against terrain.
    bool selfDestruct_ = false;
    bool isResist_ = false;  ///< Immune to afflictions.
    int chipType_ = CHIP_NONE;
    int rangeMotion_ = 0;
    int rangeSe_ = 0;
    bool rangePenetration_ = false;
    std::vector<int> ability_;  ///< The ability of each slot.
    std::vector<float> cost_;   ///< At level 1 and at level 99, as are `hp_` and `attackWait_`.
    std::vector<int> hp_;
    std::vector<int> attackWait_;
    float attack_ = 0;  ///< At level 1.
    int range_ = 0;
    int motionWait_ = 0;
    int motionAttackWait_ = 0;
    int motionAttack_ = 0;
    int motionAttackLv2_ = 0;
    std::vector<int> hitEffect_;
    std::vector<int> attackSe_;
    std::string explain_;
    int workId_ = 0;  ///< Scratch for the menus.

    int bonusLv_ = 0;  ///< Levels bought during the stage part.
    int baseLv_ = 0;   ///< The trained level, from 1.
    bool getCollection_ = false;
    bool collectionNew_ = false;
    int lvupState_ = LvupState::None;
    std::int64_t time_ = 0;      ///< Training done so far.
    std::int64_t lastTime_ = 0;  ///< The clock at the last training update.
    std::vector<bool> abilityOpen_;

protected:
    std::string_view AchieveTemplate() const override { return "<0>を<1>体設置"; }

private:
    int OpenSlots(int type) const;
    float AttackAt(int lv) const;
    float HpAt(int lv) const;
    float AttackWaitAt(int lv) const;
    float CostAt(int lv) const;
};

}  // namespace kabbit::data
