#pragma once

#include "data/AchieveBase.h"
#include "ext/ui/TLText.h"

namespace kabbit::data {

/// A kind of monster: its strength, attacks and looks, and its place in the collection.
class EnemyModel : public AchieveBase {
public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_PLANT = 1;
    static constexpr int TYPE_WARP = 2;
    static constexpr int TYPE_MISSILE = 3;

    static constexpr int ATK_NORMAL = 0;
    static constexpr int ATK_RANGE = 1;
    static constexpr int ATK_FIRE = 2;
    static constexpr int ATK_BREEDING = 3;
    static constexpr int ATK_AREA = 4;
    static constexpr int ATK_NONE = 5;
    static constexpr int ATK_BEAM = 6;
    static constexpr int ATK_CAPTURE = 7;
    static constexpr int ATK_SUPPORT = 8;
    static constexpr int ATK_CANNON = 9;
    static constexpr int ATK_MISSILE = 10;
    static constexpr int ATK_LIGHT = 11;
    static constexpr int ATK_RUSH = 12;
    static constexpr int ATK_GUS = 13;
    static constexpr int ATK_WAVE = 14;
    static constexpr int ATK_LINE = 15;

    static constexpr int RANGE_FALL = 0;
    static constexpr int RANGE_BOUND = 1;
    static constexpr int RANGE_BULLET = 2;
    static constexpr int RANGE_BULLET_THROUGH = 3;
    static constexpr int RANGE_PARABOLA = 4;

    static constexpr int RES_MONSTER = 0;
    static constexpr int RES_MASCOT = 1;

    static constexpr int MISSILE_EXPLOSION = 0;
    static constexpr int MISSILE_BEAM = 1;
    static constexpr int MISSILE_BREEDING = 2;
    static constexpr int MISSILE_HEAL = 3;
    static constexpr int MISSILE_IMPACT = 4;
    static constexpr int MISSILE_WAVE = 5;
    static constexpr int MISSILE_GUS = 6;
    static constexpr int MISSILE_SUPPORT = 7;

    static constexpr int FIGURE_TYPE_ATK = 0;
    static constexpr int FIGURE_TYPE_HP = 1;
    static constexpr int FIGURE_TYPE_SPD = 2;
    static constexpr int FIGURE_TYPE_COST = 3;
    static constexpr int FIGURE_TYPE_MONEY = 4;

    static constexpr int GUS_FIRE_TYPE_RANDOM = 0;
    static constexpr int GUS_FIRE_TYPE_THIS = 1;

    /// The templates of a figure's bonus: a raise and a cut.
    static const std::array<TLText, 2> FigureEffectExplainText;

    /// The level of every enemy on the day being played.
    static int GetEnemyLv();
    static float GetHP(float hp, int lv);
    /// `v` raised by the chosen difficulty, by a quarter at the highest.
    static float EnemyAddLvValue(float v);
    static float LvParam(std::span<const int> ary, int lv);
    static std::string GetFigureEffectExplain(int type, float v);
    /// Draws a frame in the colour variant of `e`. Sprites are never mirrored.
    static void Draw(Graphics& g, const EnemyModel& e, const Motion& motion, float x, float y, int frame, float scale);

    std::vector<Column> Columns() override;
    void InitSystem() override;
    void ReadWriteSystem(RecordStream stream) override;

    std::string Name() const override { return name_; }
    std::string Explain() const override { return {}; }
    float SortValue() const override { return static_cast<float>(id_); }
    bool RegistAchieve() const { return !isNoAchieve_; }
    /// The folder of its motions; null for an unknown `resFolder_`.
    ResourceManager* Res() const;

    /// A fresh roll on every call.
    bool IsCritical() const;
    int Lv() const { return GetEnemyLv(); }
    float HP() const { return GetHP(hp_, Lv()); }
    float Attack() const;
    float Money() const;
    float GetSpeed() const { return speed_ / 100; }
    float GetAttackWait() const { return attackWait_; }

    /// Draws its portrait.
    void Draw(Graphics& g, float x, float y, float scale) const;

    std::string name_;
    bool isNotResist_ = false;
    bool showBig_ = false;
    int figureType_ = FIGURE_TYPE_ATK;
    bool isNoAchieve_ = false;
    int resFolder_ = RES_MONSTER;
    bool isBoss_ = false;
    int type_ = TYPE_NORMAL;
    float hp_ = 0;  ///< At level 1, as are `attack_` and `money_`.
    float attack_ = 0;
    int range_ = 0;
    std::vector<int> atttibute_;  ///< Effectiveness grade per attack attribute.

    int missileType_ = MISSILE_EXPLOSION;
    int missileMotion_ = 0;
    int missileSe_ = 0;
    std::vector<int> missileBreedingId_;
    int missileWave_ = 0;
    int missileGus_ = 0;
    int missileActiveTime_ = 0;

    int atkType_ = ATK_NORMAL;
    int atkEffect_ = 0;
    bool divide_ = false;
    bool selfDestruct_ = false;
    bool bound_ = false;
    bool push_ = false;
    int stateAttack_ = 0;
    bool stan_ = false;
    int rangeType_ = RANGE_FALL;
    int rangeMotion_ = 0;
    int rangeSeId_ = 0;
    bool rangeExplosion_ = false;
    std::vector<int> breedingId_;
    std::vector<int> missileEnemyId_;

    int gusType_ = 0;
    int gusFire_ = GUS_FIRE_TYPE_RANDOM;
    int waveType_ = 0;

    float speed_ = 0;  ///< In hundredths.
    float attackWait_ = 0;
    float money_ = 0;

    int motionEntry_ = 0;
    int motionWalk_ = 0;
    int motionWait_ = 0;
    int motionAttack_ = 0;
    int hitEffect_ = 0;
    int seId_ = 0;
    /// Empty, or the colour variant: texture id, column shift, row shift, cell width, cell height.
    std::vector<int> drawInfo_;

    int workId_ = 0;               ///< Scratch for the menus.
    bool openCollection_ = false;  ///< Its figure can be won.
    bool getCollection_ = false;   ///< Its figure has been won.
    bool collectionNew_ = true;
    bool pictureNew_ = true;

protected:
    std::string_view AchieveTemplate() const override { return "<0>を<1>体撃破"; }
};

}  // namespace kabbit::data
