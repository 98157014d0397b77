/*
 * Fills a building's gauge tick by tick and hands out its resource when the gauge is full. The
 * speed is a product of the model's own speed, the boost, the support of nearby units, the
 * blessing and the cell's link bonus.
 */
#include "game/Build.h"

#include <cmath>

#include "data/ChipModel.h"
#include "game/Field.h"
#include "game/PlayerData.h"
#include "game/effect/GetPoint.h"
#include "library/ui/Graphics.h"
#include "main/Xls.h"

namespace kabbit::game {
namespace {

constexpr int BOOST_TINT = Graphics::GetColorOfRGB(128, 0, 255);

}  // namespace

Build::Build(Field& field, int id, Chip& chip, bool jump, int jumpWait)
    : FighterBase(field, id, chip, jump, jumpWait), model_(Xls::ChipModelList()[id]) {
    model_.GetLvValue();
    speed_ = model_.StateSpeed();
    addPoint_ = model_.StateAttack();
    hpMax_ = model_.StateHP();
    hp_ = hpMax_;
    ++field.Player().stageScore_.buildCount_.at(id);
}

void Build::Update() {
    FighterBase::Update();
    if (!RecoverAndCheckActive()) return;

    float step = speed_ * (IsBoost() ? 2.0f : 1.0f) * unitBoost_;
    // Without a blessing the multiplier is 0, which would stop production if it were applied.
    if (const int blessing = field_.Player().auren_.buildBoostMul_; blessing >= 1) step *= blessing;
    // A link bonus of 1500 turns a step of 1 into 1.5, so a gauge of 330 fills in 220 ticks.
    value_ += step * chip_->bonusRatio_ / Chip::NO_BONUS;
    if (value_ < valueMax_) return;

    // Keeps the surplus for the next round: 331.5 leaves 1.5.
    value_ = std::fmod(value_, valueMax_);
    // The building kinds are numbered like the resources they yield.
    effect::GetPoint::Add(model_.type_, addPoint_, *this);
}

void Build::Draw(Graphics& g, float x, float y, float scale) {
    const Jump jump = JumpInfo();
    const float px = pushInfo_ ? pushInfo_->X() : x;
    const float py = (pushInfo_ ? pushInfo_->Y() : y) + jump.h;

    int color = BodyColor();
    // A state colour wins over the blessing's tint.
    if (field_.Player().auren_.buildBoostTime_ > 0) color = GetStateColor() != 0 ? GetStateColor() : BOOST_TINT;
    DrawTinted(g, color, jump.alpha, [&] { model_.Draw(g, px - hitX_, py - 3, scale); });
    DrawBubble(g, x, y);

    if (IsDead() || !showInfo_) return;
    DrawBars(g, px, py, Ratio());
    DrawEffectIcon(g, x, y - Chip::Height);
}

}  // namespace kabbit::game
