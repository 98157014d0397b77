/*
 * Turns a plain enemy into a treasure chest by giving it an object info that replaces its usual
 * looks and holds its contents. The level is rolled first, and the kind and amount of the content
 * depend on it. Update then runs through lowering and release until the chest has landed, and Draw
 * places the carrier, rope and chest by the same step and frame.
 */
#include "game/enemy/EnemyCasket.h"

#include <algorithm>

#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

// By chest level.
constexpr std::array List = {R::Casket::MOTION_CASKET_00, R::Casket::MOTION_CASKET_01, R::Casket::MOTION_CASKET_02,
                             R::Casket::MOTION_CASKET_03, R::Casket::MOTION_CASKET_04};
constexpr std::array RatioTable = {50, 40, 30, 20, 10};
constexpr std::array MoneyTable = {250, 500, 750, 1000, 1500};
constexpr std::array PointTable = {10, 20, 30, 40, 50};

/// The rope ends this far above the carrier's feet.
constexpr int ROPE_END = 20;
/// Frames for which the carrier holds each pose on the way up.
constexpr int POSE_FRAME = 20;
constexpr int LAST_POSE = 2;

// Draws a level evenly, keeps it with the chance from RatioTable and otherwise draws again. The
// chances add up to 150, so level 0 comes up in 50 of 150 cases and level 4 in 10 of 150.
int RollLevel() {
    while (true) {
        const int lv = Lib::Random(static_cast<int>(RatioTable.size()));
        if (Lib::RandomChoice(RatioTable[lv])) return lv;
    }
}

/// Any magic but the one that summons enemies.
int RollMagic() {
    std::vector<int> ids;
    for (const MagicData& magic : Xls::MagicDataList()) {
        if (magic.type_ != MagicData::TYPE_SUM_ENEMY) ids.push_back(magic.id_);
    }
    return ids.at(Lib::Random(static_cast<int>(ids.size())));
}

// What the number means depends on the type: an amount, the id of a magic, or 0 for a chest
// without content.
int RollValue(int type, int lv) {
    switch (type) {
    case Enemy::CasketInfo::TYPE_MONEY: return Lib::GetRatioValue(MoneyTable[lv], 100, 150);
    case Enemy::CasketInfo::TYPE_MAGIC: return RollMagic();
    case Enemy::CasketInfo::TYPE_VANISH: return 0;
    case Enemy::CasketInfo::TYPE_MAGIC_POW: return lv + 1;  // Whole charges.
    default: return Lib::GetRatioValue(PointTable[lv], 100, 150);
    }
}

}  // namespace

Enemy& Enemy::CreateCasket(EnemyControl& control, Field& field) {
    Enemy& chest = field.Create<Enemy>(control, field);
    chest.hp_ = chest.hpMax_ = FighterModel::LvParam(3, 18, EnemyModel::GetEnemyLv());
    chest.objInfo_ = std::make_unique<CasketInfo>(chest);
    return chest;
}

// Members are initialised in the order of their declaration, so lv_ and type_ must stay declared
// ahead of value_, which is rolled from both.
Enemy::CasketInfo::CasketInfo(Enemy& enemy)
    : ObjectInfo(enemy, Kind::Casket),
      lv_(RollLevel()),
      // Magic power is the last content, and is left out when there is nothing to charge.
      type_(Lib::Random(enemy.field_.Player().GetMagicMenu().empty() ? TYPE_MAGIC_POW : TYPE_ALL)),
      value_(RollValue(type_, lv_)) {}

Motion& Enemy::CasketInfo::Casket() const {
    return R::Casket::Motion(List[lv_]);
}

bool Enemy::CasketInfo::Update() {
    if (step_ >= STEP_LANDED) return false;
    // A step lasts 81 updates: frame_ counts up to 80, and the next update resets it and moves on.
    if (++frame_ > MAX_FRAME) {
        frame_ = 0;
        ++step_;
    }
    return true;
}

void Enemy::CasketInfo::Draw(Graphics& g, float x, float y) {
    const auto drawChest = [&](float bottom) {
        Lib::DrawMotion(g, Casket(), x, bottom, 0, Motion::ALL_LAYERS, ANCHOR_CENTER | ANCHOR_BOTTOM);
    };
    if (step_ >= STEP_LANDED) {
        drawChest(y);
        return;
    }
    const bool lowering = step_ == STEP_LOWER;
    // The carrier comes down from one field height above its place and later goes back up the same
    // way.
    const float carrierY = y - (lowering ? Graph::Easing(Field::Height, 0, MAX_FRAME, frame_, 100)
                                         : Graph::Easing(0, Field::Height, MAX_FRAME, frame_, -100));
    g.SetColor(128, 64, 0);
    // While the carrier is near the top or above it, the rope's length would be negative, so it is
    // held at 0.
    g.FillRect(x - 1, 0, 2, std::max(carrierY - ROPE_END, 0.0f));
    // The chest hangs at the carrier while it is lowered and stays on the ground during the
    // release.
    drawChest(lowering ? carrierY : y);
    // Frames 0 to 19 show pose 0, frames 20 to 39 pose 1, and from frame 40 on pose 2 is held.
    Lib::DrawMotion(g, R::Casket::Family(), x, carrierY, lv_, lowering ? 0 : std::min(frame_ / POSE_FRAME, LAST_POSE));
}

}  // namespace kabbit::game::enemy
