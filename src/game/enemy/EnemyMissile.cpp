/*
 * Runs the missiles that enemies fire, each of which is an enemy of its own with an object info
 * attached. A missile first arrives, by flying from its parent or by falling, then waits on a
 * timer and acts according to its type, again and again, except for the bomb, which blows up once.
 * Update moves the step, the frame and the timer, and Draw only reads them. Damage goes through
 * the missile's own enemy, so its model decides the strength.
 */
#include "game/enemy/EnemyMissile.h"

#include <algorithm>

#include "cfg/Config.h"
#include "data/EnemyModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "game/FighterBase.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Beam.h"
#include "game/enemy/Difficulty.h"
#include "game/enemy/DivideEffect.h"
#include "game/enemy/GusBullet.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"

namespace kabbit::game::enemy {
namespace {

constexpr int ARRIVE_FRAME = 20;
// Used both for the eased fall of most missiles and as the starting height of a bomb, which falls
// by its own gravity.
constexpr int FALL_HEIGHT = 900;
constexpr int FIRE_FRAME = 10;
constexpr int PULSE_FRAME = 66;
constexpr int RISE_FRAME = 20;
constexpr int RISE_HEIGHT = 60;
constexpr int DROP_FRAME = 10;
// Counted from the start of the slam step: the shock comes at frame 5, before the drawn drop ends
// at DROP_FRAME, and the step lasts until SLAM_FRAME has passed.
constexpr int SHOCK_START = 5;
constexpr int SLAM_FRAME = 30;

}  // namespace

Enemy& Enemy::CreateMissile(EnemyControl& control, Field& field, Enemy& parent, int count, const Sprite& sprite) {
    const std::vector<int>& ids = parent.Model().missileEnemyId_;
    Enemy& missile = field.Create<Enemy>(control, field);
    // The model has to be set before the lines below, because the hit points and the missile info
    // are both read from it. The list must not be empty; AttackMissile makes sure of that.
    missile.modelId_ = ids[count % ids.size()];
    missile.hp_ = missile.hpMax_ = missile.Model().HP();
    missile.InheritFrom(parent);
    missile.objInfo_ = std::make_unique<MissileInfo>(missile, parent, sprite);
    return missile;
}

Enemy::MissileInfo::MissileInfo(Enemy& enemy, const Enemy& parent, const Sprite& sprite)
    : ObjectInfo(enemy, Kind::Missile), scale_(parent.isBoss_ || enemy.Model().showBig_ ? 2 : 1) {
    const int type = enemy.Model().missileType_;
    const bool actsAtOnce = type == EnemyModel::MISSILE_BREEDING || type == EnemyModel::MISSILE_WAVE ||
                            type == EnemyModel::MISSILE_GUS ||
                            (type == EnemyModel::MISSILE_BEAM && parent.IsMiniBoss());
    // With 0 the first countdown runs out at once, so these types act right after arriving. The
    // others wait a full period first.
    action_ = actsAtOnce ? 0 : ActionMax();
    if (type == EnemyModel::MISSILE_BEAM || type == EnemyModel::MISSILE_BREEDING) {
        // The flight starts at the parent's muzzle, whose offset grows with the scale of the
        // sprite.
        startX_ = parent.x_ + sprite.X * scale_;
        startY_ = parent.y_ + sprite.Y * scale_;
    } else {
        gravityH_ = -FALL_HEIGHT;
    }
}

int Enemy::MissileInfo::ActionMax() const {
    // The division comes last so that the integer product loses nothing before it. An active time
    // of 3 at 200 gives 6 * FPS frames.
    return enemy_.Model().missileActiveTime_ * ByDifficulty(200, 100) * Config::FPS / 100;
}

Motion& Enemy::MissileInfo::BodyMotion() const {
    return R::Effect::Motion(enemy_.Model().missileMotion_);
}

// Each step counts its frames from 0, so a step is to be changed here and not by setting step_
// alone.
void Enemy::MissileInfo::NextStep(int step) {
    step_ = step;
    frame_ = 0;
}

/// True when the timer has run out, which restarts it.
bool Enemy::MissileInfo::CountDown() {
    // A timer of 60 answers false 60 times, while it goes from 59 to 0, and true on the 61st call.
    if (--action_ >= 0) return false;
    action_ = ActionMax();
    return true;
}

bool Enemy::MissileInfo::Update() {
    const EnemyModel& model = enemy_.Model();
    // loopFrame_ is 0 only in the first update, so the sound plays once. It is never reset, which
    // keeps the looping animation smooth across steps.
    if (loopFrame_++ == 0) AppData::GetInstance().PlaySe(model.missileSe_);
    if (model.missileType_ == EnemyModel::MISSILE_EXPLOSION) return UpdateBomb();

    if (step_ != STEP_ARRIVE) {
        Act();
    } else if (++frame_ >= ARRIVE_FRAME) {
        NextStep(STEP_WAIT);
        // False is returned on the one update in which the missile arrives, and true on the
        // others. UpdateBomb keeps to the same rule.
        return false;
    }
    return true;
}

void Enemy::MissileInfo::Act() {
    const EnemyModel& model = enemy_.Model();
    Field& field = enemy_.field_;
    switch (model.missileType_) {
    case EnemyModel::MISSILE_BEAM: UpdateBeam(); break;
    case EnemyModel::MISSILE_HEAL:
    case EnemyModel::MISSILE_SUPPORT: UpdatePulse(); break;
    case EnemyModel::MISSILE_IMPACT: UpdateImpact(); break;
    case EnemyModel::MISSILE_BREEDING:
        if (CountDown()) field.AddEffect<DivideEffect>(enemy_, model.missileBreedingId_);
        break;
    case EnemyModel::MISSILE_WAVE:
        if (CountDown()) enemy_.parent_.AddGus(Gus::CreateWave(field, model.missileWave_, enemy_.x_, enemy_.y_, true));
        break;
    case EnemyModel::MISSILE_GUS:
        if (CountDown()) field.AddEffect<GusBullet>(field, model.missileGus_, enemy_.x_, enemy_.y_);
        break;
    default: break;
    }
}

bool Enemy::MissileInfo::UpdateBomb() {
    ++gravityFrame_;
    // The speed gains 0.0245 times the number of frames since the last contact with the ground, so
    // the fall gets steeper the longer it lasts.
    gravityPow_ += gravityFrame_ * 0.098f * 0.25f;
    gravityH_ += gravityPow_;
    const bool touchedGround = gravityH_ > 0;
    if (touchedGround) {
        gravityH_ = 0;
        gravityFrame_ = 0;
        // The bomb leaves the ground again with a tenth of its speed. The fall keeps being worked
        // out after the arrival, so these small hops go on while the fuse burns.
        gravityPow_ *= -0.1f;
    }
    if (step_ == STEP_ARRIVE) {
        if (touchedGround) NextStep(STEP_WAIT);
        return !touchedGround;
    }

    frame_ = (frame_ + 1) % BodyMotion().Length();
    // The fuse only burns from here on, as the arrival step has returned above.
    if (--action_ < 0) {
        deadFrying_ = false;
        // The bomb is dead before its blast goes off, and the blast is centred on the cell it
        // stands on.
        enemy_.hp_ = 0;
        const auto [ax, ay] = enemy_.field_.GetChipIndex(enemy_.x_, enemy_.y_);
        enemy_.Blast(enemy_.Model().range_, ax, ay);
    }
    return true;
}

void Enemy::MissileInfo::Hit(const Chip& chip) const {
    if (chip.obj_) enemy_.Hit(*chip.obj_, true);
}

void Enemy::MissileInfo::UpdateBeam() {
    if (step_ == STEP_WAIT) {
        if (!CountDown()) return;
        AppData::GetInstance().PlaySe(R::Sound::SND_SE_LASER1);
        NextStep(STEP_ACT);
        return;
    }
    // The beam does its damage in the first frame of the step only, so each shot hits a unit once.
    // It covers the row from column 0 up to the missile's own column, and nothing when the missile
    // is on no cell.
    if (const Chip* own = enemy_.field_.GetChip(enemy_.x_, enemy_.y_); own && frame_ == 0) {
        for (int ax = 0; ax <= own->Ax; ++ax) Hit(enemy_.field_.chips_[own->Ay][ax]);
    }
    if (++frame_ > FIRE_FRAME) NextStep(STEP_WAIT);
}

void Enemy::MissileInfo::UpdatePulse() {
    // Here action_ counts up and not down as it does for the other types, so the pulse comes on
    // every 67th update.
    if (++action_ <= PULSE_FRAME) return;
    action_ = 0;
    const bool heals = enemy_.Model().missileType_ == EnemyModel::MISSILE_HEAL;
    Field& field = enemy_.field_;
    const auto [ax, ay] = field.GetChipIndex(enemy_.x_, enemy_.y_);
    for (const Chip* chip : field.GetAreaChips(Field::AREA_SQUARE, ax, ay)) {
        for (Enemy* other : enemy_.parent_.map_[chip->Ay][chip->Ax]) {
            // The map still lists those that died in this tick.
            if (other->IsDead() || other->objInfo_ || other->isBoss_ || other->isResist_) continue;
            if (heals) {
                other->hp_ = other->hpMax_;
            } else {
                other->highSpeed_ = HIGH_SPEED_FRAME;
            }
            field.AddEffect<effect::MotionEffect>(heals ? R::Effect::Heal() : R::Effect::SpeedUp(), other->x_,
                                                  other->y_, 0, false, ANCHOR_LEFT);
        }
    }
}

void Enemy::MissileInfo::UpdateImpact() {
    // The shock runs on its own counter, apart from the steps. At -1 there is none to show.
    if (frame2_ >= 0 && ++frame2_ >= R::Effect::Shock().Length()) frame2_ = -1;

    if (step_ == STEP_WAIT) {
        if (CountDown()) NextStep(STEP_ACT);
    } else if (step_ == STEP_ACT) {
        if (++frame_ > RISE_FRAME) NextStep(STEP_SLAM);
    } else if (++frame_ == SHOCK_START) {
        // The condition above has already advanced frame_, so the check below it tests the new
        // value. The slam falls on exactly one frame of the step.
        frame2_ = 0;
        Slam();
    } else if (frame_ > SLAM_FRAME) {
        NextStep(STEP_WAIT);
    }
}

void Enemy::MissileInfo::Slam() const {
    AppData::GetInstance().PlaySe(R::Sound::SND_SE_DON1);
    Field& field = enemy_.field_;
    const auto [ax, ay] = field.GetChipIndex(enemy_.x_, enemy_.y_);
    std::vector<Chip*> chips = field.GetAreaChips(enemy_.Model().range_, ax, ay);
    // From the left, so that each unit makes room for the next.
    std::ranges::stable_sort(chips, {}, &Chip::Ax);
    for (const Chip* chip : chips) {
        // Each cell is hit before it is pushed. As units move left, into columns that are already
        // done, none of them is hit a second time.
        Hit(*chip);
        field.PushBack(chip->Ax, chip->Ay, Field::EDGING_BLOW, Lib::DIR_LEFT);
    }
}

// Bombs, beams and breeding missiles draw their own arrival and so are sorted out first. The
// remaining types share the fall from above, and only after it does their type matter.
void Enemy::MissileInfo::Draw(Graphics& g, float x, float y) {
    const int type = enemy_.Model().missileType_;
    if (type == EnemyModel::MISSILE_EXPLOSION) {
        DrawBomb(g, x, y + gravityH_);
    } else if (type == EnemyModel::MISSILE_BEAM) {
        DrawBeam(g, x, y);
    } else if (type == EnemyModel::MISSILE_BREEDING) {
        DrawBreeding(g, x, y);
    } else if (step_ == STEP_ARRIVE) {
        DrawFrame(g, x, y - Graph::Easing(FALL_HEIGHT, 0, ARRIVE_FRAME, frame_, 100), 0);
    } else if (type == EnemyModel::MISSILE_IMPACT) {
        DrawImpact(g, x, y);
    } else {
        DrawLooping(g, x, y);
        if (type == EnemyModel::MISSILE_WAVE || type == EnemyModel::MISSILE_GUS) DrawTimer(g, x, y);
    }
}

void Enemy::MissileInfo::DrawFrame(Graphics& g, float x, float y, int frame) const {
    Lib::DrawMotion(g, BodyMotion(), x, y, frame, Motion::ALL_LAYERS, ANCHOR_LEFT, scale_);
}

void Enemy::MissileInfo::DrawLooping(Graphics& g, float x, float y) const {
    DrawFrame(g, x, y, loopFrame_ % BodyMotion().Length());
}

void Enemy::MissileInfo::DrawTimer(Graphics& g, float x, float y) const {
    // The time is shown in whole seconds, rounded down, so less than a second reads 0. A bomb's
    // timer drops below zero, hence the lower bound.
    if (step_ == STEP_WAIT) Lib::DrawTime(g, std::max(action_, 0) / Config::FPS, x, y, ANCHOR_CENTER | ANCHOR_BOTTOM);
}

void Enemy::MissileInfo::DrawBomb(Graphics& g, float x, float y) const {
    DrawFrame(g, x, y, frame_);
    // It blinks faster as the fuse burns down.
    const int left = Lib::GetRatio(action_, ActionMax());
    // With 40 percent of the fuse left the period is 8 frames, 4 of them red; at 10 percent it is
    // 2. It must not fall below 2, or the modulo would end up dividing by zero.
    const int period = std::max(left / 5, 2);
    if (left < 50 && loopFrame_ % period < period / 2) {
        g.PushBlendColor(Graphics::GetColorOfRGB(255, 0, 0, 128));
        DrawFrame(g, x, y, frame_);
        g.PopBlendColor();
    }
    DrawTimer(g, x, y);
}

void Enemy::MissileInfo::DrawBeam(Graphics& g, float x, float y) const {
    if (step_ == STEP_ARRIVE) {
        DrawFrame(g, Graph::Easing(startX_, x, ARRIVE_FRAME, frame_, 100),
                  Graph::Easing(startY_, y, ARRIVE_FRAME, frame_, 100), 0);
    } else if (step_ == STEP_WAIT) {
        DrawLooping(g, x, y);
        DrawTimer(g, x, y);
    } else {
        const int recoil = Lib::Bezier(0, 24, 0, FIRE_FRAME, frame_);
        DrawFiring(g, x + recoil, y);
    }
}

void Enemy::MissileInfo::DrawFiring(Graphics& g, float x, float y) const {
    DrawLooping(g, x, y);
    // When the motion has no muzzle, the beam starts from the missile's own position.
    const Sprite muzzle = Beam::FindMuzzle(BodyMotion(), 0).value_or(Sprite{});
    const float height = Graph::Easing(20.0f, 0.0f, FIRE_FRAME, frame_, 0);
    g.SetColor(Beam::Color(enemy_.Model().stateAttack_));
    // The rectangle ends at the muzzle and reaches one field width to the left. Half the height is
    // taken off so that the beam thins evenly towards its middle.
    g.FillRect(x + muzzle.X * scale_ - Field::Width, y + muzzle.Y * scale_ - height / 2, Field::Width, height);
}

void Enemy::MissileInfo::DrawBreeding(Graphics& g, float x, float y) const {
    // The control point lies halfway between start and goal, so the path is a straight line.
    const auto [bodyX, bodyY] = step_ == STEP_ARRIVE
                                    ? Graph::BezierF(startX_, startY_, (startX_ + x) / 2, (startY_ + y) / 2, x, y,
                                                     frame_ * (Graph::BEZIER_END / ARRIVE_FRAME))
                                    : std::array{x, y};
    Lib::DrawMotion(g, BodyMotion(), bodyX, bodyY, loopFrame_ % BodyMotion().Length());
    DrawTimer(g, x, y);
}

void Enemy::MissileInfo::DrawImpact(Graphics& g, float x, float y) const {
    int height = 0;
    if (step_ == STEP_ACT) height = Graph::Easing(0, -RISE_HEIGHT, RISE_FRAME, frame_, 100);
    if (step_ == STEP_SLAM) height = Graph::Easing(-RISE_HEIGHT, 0, DROP_FRAME, frame_, -100);
    DrawLooping(g, x, y + height);
    // The shock stays at ground level while the body above it moves with height.
    if (frame2_ >= 0) Lib::DrawMotion(g, R::Effect::Shock(), x, y, frame2_, Motion::ALL_LAYERS, ANCHOR_LEFT, scale_);
    DrawTimer(g, x, y);
}

}  // namespace kabbit::game::enemy
