/*
 * Turns a monster's level 1 table values into the HP, attack and money it has on the current day,
 * keeps its collection flags and draws it. GetEnemyLv() works out one level for all kinds, and
 * HP(), Attack() and Money() feed it to FighterModel::LvParam. Stage, day and difficulty are read
 * anew on each call, so the results follow the game state and are not stored. Drawing takes a
 * motion from the folder that Res() picks and shifts the texture source for colour variants.
 */
#include "data/EnemyModel.h"

#include "data/FighterModel.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStream.h"
#include "ext/util/LibString.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "library/ui/ResourceManager.h"
#include "library/util/Language.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::data {
namespace {

// The values at level 99, as multiples of those at level 1.
constexpr float HP_GROWTH = 6;
constexpr float ATTACK_GROWTH = 9;
constexpr float MONEY_GROWTH = 2;

constexpr float MONEY_SCALE = 50;
constexpr int CRITICAL_PERCENT = 10;

// Indices into `drawInfo_`, so their order must match the order of the values in that table
// column.
enum DrawInfo { VARIANT_TEXTURE, VARIANT_COLUMN, VARIANT_ROW, VARIANT_WIDTH, VARIANT_HEIGHT };

int Difficulty() {
    return AppData::GetInstance().user_->enemyAddLv_;
}

}  // namespace

// GetFigureEffectExplain() picks by index: 1 for cost, where a cut is the benefit, and 0 for the
// rest.
const std::array<TLText, 2> EnemyModel::FigureEffectExplainText = {TLText("Kabbit全員の<0>を +<1>"),
                                                                   TLText("Kabbit全員の<0>を -<1>")};

// Each entry ties a column name to the address of a member of this very object, so the list must
// not outlive it. The names are plain strings: renaming a member leaves its column name as it was.
std::vector<Column> EnemyModel::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"isNotResist_", &isNotResist_},
        {"showBig_", &showBig_},
        {"figureType_", &figureType_},
        {"isNoAchieve_", &isNoAchieve_},
        {"resFolder_", &resFolder_},
        {"isBoss_", &isBoss_},
        {"type_", &type_},
        {"hp_", &hp_},
        {"attack_", &attack_},
        {"range_", &range_},
        {"atttibute_", &atttibute_},
        {"missileType_", &missileType_},
        {"missileMotion_", &missileMotion_},
        {"missileSe_", &missileSe_},
        {"missileBreedingId_", &missileBreedingId_},
        {"missileWave_", &missileWave_},
        {"missileGus_", &missileGus_},
        {"missileActiveTime_", &missileActiveTime_},
        {"atkType_", &atkType_},
        {"atkEffect_", &atkEffect_},
        {"divide_", &divide_},
        {"selfDestruct_", &selfDestruct_},
        {"bound_", &bound_},
        {"push_", &push_},
        {"stateAttack_", &stateAttack_},
        {"stan_", &stan_},
        {"rangeType_", &rangeType_},
        {"rangeMotion_", &rangeMotion_},
        {"rangeSeId_", &rangeSeId_},
        {"rangeExplosion_", &rangeExplosion_},
        {"breedingId_", &breedingId_},
        {"missileEnemyId_", &missileEnemyId_},
        {"gusType_", &gusType_},
        {"gusFire_", &gusFire_},
        {"waveType_", &waveType_},
        {"speed_", &speed_},
        {"attackWait_", &attackWait_},
        {"money_", &money_},
        {"motionEntry_", &motionEntry_},
        {"motionWalk_", &motionWalk_},
        {"motionWait_", &motionWait_},
        {"motionAttack_", &motionAttack_},
        {"hitEffect_", &hitEffect_},
        {"seId_", &seId_},
        {"drawInfo_", &drawInfo_},
    };
}

void EnemyModel::InitSystem() {
    AchieveBase::InitSystem();
    openCollection_ = false;
    getCollection_ = false;
    collectionNew_ = true;
    pictureNew_ = true;
}

// The order of these calls is the layout of the saved record, base class first. Moving one makes
// existing saves read into the wrong flags.
void EnemyModel::ReadWriteSystem(RecordStream stream) {
    AchieveBase::ReadWriteSystem(stream);
    Lib::ReadWrite(stream, openCollection_);
    Lib::ReadWrite(stream, getCollection_);
    Lib::ReadWrite(stream, collectionNew_);
    Lib::ReadWrite(stream, pictureNew_);
}

int EnemyModel::GetEnemyLv() {
    const StageData& stage = AppData::GetInstance().Stage();
    // The span is DayMax() - 1, so `lvMax_` is reached once Day() equals that. Storing the result
    // in an int drops any fraction of a level.
    const int byDay = Graph::Easing(stage.lvMin_, stage.lvMax_, stage.DayMax() - 1, S::Game::Int::Day(), 0);
    return byDay + UserData::EnemyAddMul * Difficulty() + S::Game::Int::StageIndex();
}

// Difficulty counts twice here: through the level, when `lv` comes from Lv(), and through the
// extra raise. An `hp` of 100 is 600 at level 99, and 750 there at the highest difficulty.
float EnemyModel::GetHP(float hp, int lv) {
    return EnemyAddLvValue(FighterModel::LvParam(hp, HP_GROWTH * hp, lv));
}

float EnemyModel::EnemyAddLvValue(float v) {
    if (Difficulty() <= 0) return v;
    return v + 0.25f / ShopData::EnemyAddLvFull() * Difficulty() * v;
}

// Expects at least two entries, the values at level 1 and level 99; the span is indexed without a
// bounds check.
float EnemyModel::LvParam(std::span<const int> ary, int lv) {
    return FighterModel::LvParam(ary[0], ary[1], lv);
}

// Unlike HP, attack skips EnemyAddLvValue(), so difficulty affects it through the level alone.
float EnemyModel::Attack() const {
    return FighterModel::LvParam(attack_, ATTACK_GROWTH * attack_, Lv());
}

float EnemyModel::Money() const {
    float money = FighterModel::LvParam(money_, MONEY_GROWTH * money_, Lv()) * MONEY_SCALE;
    // At the highest difficulty this adds twice the amount, so 100 becomes 300; at half of it,
    // 200. The shop's ratio then applies to the raised sum.
    if (Difficulty() > 0) money += money / ShopData::EnemyAddLvFull() * Difficulty() * 2;
    return ShopData::GetRatioValue(ShopData::GET_MONEY_UP, money);
}

bool EnemyModel::IsCritical() const {
    return Lib::RandomChoice(CRITICAL_PERCENT);
}

std::string EnemyModel::GetFigureEffectExplain(int type, float v) {
    const std::string& text = FigureEffectExplainText[type == FIGURE_TYPE_COST ? 1 : 0].ToString();
    // Money is settled before the STATE_LIST lookup because it has its own label and shows a
    // multiplier: a `v` of 50 appears as 0.5, not as a percentage.
    if (type == FIGURE_TYPE_MONEY) return Lib::Replace(text, Language::LT("お金倍率"), v / 100);
    if (!Lib::CheckLength(UnitBaseData::STATE_LIST, type)) return Lib::Replace(text, "", "");
    return Lib::Replace(text, UnitBaseData::STATE_LIST[type], Lib::DecimalText(v) + "％");
}

ResourceManager* EnemyModel::Res() const {
    switch (resFolder_) {
    case RES_MONSTER: return &R::Enemy::Res();
    case RES_MASCOT: return &R::Mascot::Res();
    default: return nullptr;
    }
}

void EnemyModel::Draw(Graphics& g, float x, float y, float scale) const {
    // A missile's portrait comes from the effect motions, so it does not depend on `resFolder_`.
    if (type_ == TYPE_MISSILE) {
        Lib::DrawMotion(g, R::Effect::Motion(missileMotion_), x, y, 0, Motion::ALL_LAYERS, ANCHOR_LEFT, scale);
    } else if (const ResourceManager* res = Res()) {
        Draw(g, *this, res->GetMotion(motionWait_), x, y, 0, scale);
    }
}

void EnemyModel::Draw(Graphics& g, const EnemyModel& e, const Motion& motion, float x, float y, int frame,
                      float scale) {
    const ResourceManager* res = e.Res();
    if (!res) return;
    const std::vector<int>& variant = e.drawInfo_;
    for (const std::optional<Sprite>& sprite : motion.GetSprites(frame)) {
        if (!sprite || sprite->TexId < 0) continue;
        int u = sprite->U;
        int v = sprite->V;
        // Sprites of the variant's texture alone are shifted, by whole cells. With {2, 1, 0, 64,
        // 32}, a sprite on texture 2 at U 10 is read from U 74 with V unchanged. A list that is
        // not empty needs all five values, or at() throws.
        if (!variant.empty() && variant[VARIANT_TEXTURE] == sprite->TexId) {
            u += variant.at(VARIANT_COLUMN) * variant.at(VARIANT_WIDTH);
            v += variant.at(VARIANT_ROW) * variant.at(VARIANT_HEIGHT);
        }
        g.DrawScaledImage(res->GetImage(sprite->TexId), x + sprite->X * scale, y + sprite->Y * scale, sprite->W * scale,
                          sprite->H * scale, u, v, sprite->W, sprite->H);
    }
}

}  // namespace kabbit::data
