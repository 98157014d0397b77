/*
 * Charges a line of light for a few frames and then deals the parent's attack in one of two ways.
 * With a target, Update ends the effect through a single hit; without one it sets sweeping_ and
 * hands the following calls to Sweep, which strikes one column after another. The constructor
 * settles the start point and the end point or sweep area, so later movement of the parent changes
 * neither. frame_ counts the charge first and is reset to time the sweep.
 */
#include "game/enemy/Beam.h"

#include <algorithm>

#include "data/EnemyModel.h"
#include "game/Field.h"
#include "game/FighterBase.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Enemy.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::game::enemy {
namespace {

constexpr int CHARGE_FRAME = 10;
/// A sweep covers this many further columns, and as many further rows upwards.
constexpr int SWEEP_RANGE = 2;
constexpr int FRAMES_PER_COLUMN = 2;

struct Line {
    float width;
    float brightness;
};
constexpr std::array<Line, 3> LINES = {{{10, 1}, {8, 1.5f}, {4, 2}}};

}  // namespace

int Beam::Color(int stateAttack) {
    return stateAttack != UnitState::TYPE_NONE ? UnitState::TYPE_COLOR.at(stateAttack)
                                               : Graphics::GetColorOfRGB(255, 206, 16);
}

std::optional<Sprite> Beam::FindMuzzle(const Motion& motion, int frame) {
    for (const std::optional<Sprite>& sprite : motion.GetSprites(frame)) {
        if (sprite && sprite->TexId == Enemy::HIT_MARKER) return sprite;
    }
    return std::nullopt;
}

// Attack and status effect are copied here, so the strike uses the values from the moment of
// firing even if the parent changes or dies during the charge.
Beam::Beam(Enemy& parent, FighterBase* target)
    : EffectBase(parent.x_, parent.y_),
      parent_(parent),
      target_(target),
      attack_(parent.Attack()),
      stateAttack_(parent.Model().stateAttack_) {
    const Motion& motion = Enemy::GetMotion(parent.Model(), parent.Model().motionAttack_);
    std::optional<Sprite> muzzle;
    // The search runs backwards, so the last frame with a marker decides. If no frame has one, the
    // beam starts at the parent's own position.
    for (int frame = motion.Length() - 1; frame >= 0 && !muzzle; --frame) muzzle = FindMuzzle(motion, frame);
    if (muzzle) {
        const float scale = parent.isBoss_ ? Enemy::BOSS_SCALE : 1;
        x_ += muzzle->X * scale;
        y_ += muzzle->Y * scale;
    }

    // This position is also the fallback for the explosion in HitTarget, for when the target has
    // no chip_ left to be located by.
    if (target) {
        beamEx_ = target->DrawX();
        beamEy_ = target->DrawY();
        return;
    }
    const auto [ax, ay] = parent.field_.GetChipIndex(parent.x_, parent.y_);
    // The sweep starts one column to the right of the enemy. From column 4 it covers 5, 4 and 3;
    // from column 0 the lower limit leaves just 1 and 0.
    ax_ = std::clamp(ax + 1, 0, Field::SizeW - 1);
    ex_ = std::max(ax_ - SWEEP_RANGE, 0);
    ey_ = ay;
    beamEx_ = parent.field_.GetEnemyPos(ex_, ey_)[0];
    beamEy_ = parent.y_;
}

bool Beam::Update() {
    if (sweeping_) return Sweep();
    if (frame_ == 0) AppData::GetInstance().PlaySe(R::Sound::SND_SE_LASER1);
    if (++frame_ < CHARGE_FRAME) return true;
    if (target_) {
        HitTarget();
        return false;
    }
    // The reset matters because Sweep derives the column from frame_, which must start at 0 for
    // ax_ to be struck first.
    sweeping_ = true;
    frame_ = 0;
    return true;
}

void Beam::HitTarget() const {
    target_->Damage(attack_, false, &parent_, true);
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_CANNON_2);
    // The target may have been pushed off the grid meanwhile, or by this very hit.
    const bool onGrid = target_->chip_ != nullptr;
    parent_.field_.AddEffect<effect::MotionEffect>(R::Effect::Explosion(), onGrid ? target_->DrawX() : beamEx_,
                                                   onGrid ? target_->DrawY() : beamEy_, 0, false, ANCHOR_LEFT);
}

bool Beam::Sweep() {
    // A column is struck on every second call: frames 0, 2 and 4 hit ax_, ax_ - 1 and ax_ - 2, and
    // frame 6 falls past ex_ and ends the effect.
    const int frame = frame_++;
    if (frame % FRAMES_PER_COLUMN != 0) return true;
    const int ax = ax_ - frame / FRAMES_PER_COLUMN;
    if (ax < ex_) return false;

    Field& field = parent_.field_;
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_CANNON_2);
    for (int ay = ey_; ay >= ey_ - SWEEP_RANGE; --ay) {
        const Chip* chip = field.GetAryChip(ax, ay);
        if (!chip) continue;
        // Three rows take damage, but the explosion is marked on the bottom one alone.
        if (ay == ey_) field.AddMark(R::Effect::Explosion(), *chip);
        if (chip->obj_) chip->obj_->Damage(attack_, false, &parent_, true);
    }
    return true;
}

void Beam::Draw(Graphics& g) {
    if (sweeping_) return;
    // With a target the tip travels from the muzzle to the target. For a sweep it starts two cells
    // to the right and moves left at the height of the parent's feet.
    const float tipX = Graph::Easing(target_ ? x_ : x_ + SWEEP_RANGE * Chip::Width, beamEx_, CHARGE_FRAME, frame_, 0);
    const float tipY = target_ ? Graph::Easing(y_, beamEy_, CHARGE_FRAME, frame_, 0) : beamEy_;
    for (const Line& line : LINES) {
        g.SetColor(Field::GetColorRatio(Color(stateAttack_), line.brightness), 128);
        g.DrawLine(x_, y_, tipX, tipY, line.width);
    }
}

}  // namespace kabbit::game::enemy
