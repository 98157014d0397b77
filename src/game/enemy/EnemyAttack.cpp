// Whom an enemy can reach, and what each kind of attack does.

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "data/EnemyModel.h"
#include "ext/util/Lib.h"
#include "game/EnemyControl.h"
#include "game/FighterBase.h"
#include "game/effect/Attack.h"
#include "game/effect/Bound.h"
#include "game/effect/Bullet.h"
#include "game/effect/Labels.h"
#include "game/effect/Lights.h"
#include "game/effect/MotionEffect.h"
#include "game/enemy/Beam.h"
#include "game/enemy/DivideEffect.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/GusBullet.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

using Targets = std::span<FighterBase* const>;

/// Summoned enemies hop in from the top row down, this many frames apart.
constexpr int SUMMON_STAGGER = 5;

void PlaySe(int id) {
    AppData::GetInstance().PlaySe(id);
}

/// The ids in turn, over and over. Throws when the table lists none.
int Cycle(const std::vector<int>& ids, int count) {
    // An empty list is sent to at(0), which throws std::out_of_range, instead of into a modulo by
    // zero. With three ids, counts 0 to 4 give entries 0, 1, 2, 0, 1.
    return ids.at(ids.empty() ? 0 : count % ids.size());
}

}  // namespace

FighterBase* Enemy::GetTarget(const Chip& chip) const {
    return GetTarget(chip, Model().range_);
}

// Walks from the chip's own column to the left and stops at the first living unit, so the nearest
// one wins. Null means that nobody is in range.
FighterBase* Enemy::GetTarget(const Chip& chip, int range) const {
    // The clamp ends the scan at column 0 and makes a negative range look at the chip's own column
    // alone. From column 5 with range 2, last is 3 and columns 5, 4 and 3 are tried.
    const int last = std::clamp(chip.Ax - range, 0, chip.Ax);
    for (int ax = chip.Ax; ax >= last; --ax) {
        if (FighterBase* unit = field_.chips_[chip.Ay][ax].Living()) return unit;
    }
    return nullptr;
}

// Refills targets_ and returns a view of it, not a copy, so a result holds only until the next
// call.
Targets Enemy::GetTarget() {
    targets_.clear();
    const EnemyModel& model = Model();
    const int kind = model.atkType_;
    if (kind == EnemyModel::ATK_BEAM || kind == EnemyModel::ATK_MISSILE || kind == EnemyModel::ATK_GUS) {
        // These kinds measure in columns from the enemy itself, to both sides and in every row.
        // From column 6 with range 2 they take units in columns 4 to 8.
        const int ax = field_.GetChipIndex(x_, y_).ax;
        for (const Chip* chip : field_.chipAll_) {
            if (std::abs(chip->Ax - ax) <= model.range_ && chip->Living()) targets_.push_back(chip->obj_);
        }
    } else {
        for (const Chip* chip : GetUnderChip()) AddTargetsFrom(*chip);
    }
    return targets_;
}

void Enemy::AddTargetsFrom(const Chip& chip) {
    const auto addCell = [this](int ax, int ay) {
        // The area loops pass columns and rows without clamping them, and rely on a null cell here
        // for those outside the grid.
        if (const Chip* cell = field_.GetAryChip(ax, ay)) AddTarget(cell->Living());
    };
    const EnemyModel& model = Model();
    switch (model.atkType_) {
    case EnemyModel::ATK_RANGE:
    case EnemyModel::ATK_CANNON:
        // Unlike the single-target search, this does not stop at the first unit but collects each
        // living one in the row.
        for (int ax = chip.Ax; ax >= std::max(chip.Ax - model.range_, 0); --ax) addCell(ax, chip.Ay);
        break;
    case EnemyModel::ATK_AREA: {
        // A reach of 2 covers a square of 5 by 5 cells around the chip, a reach of 1 a square of 3
        // by 3.
        const int reach = IsMiniBoss() ? 2 : 1;
        for (int ay = chip.Ay - reach; ay <= chip.Ay + reach; ++ay) {
            for (int ax = chip.Ax - reach; ax <= chip.Ax + reach; ++ax) addCell(ax, ay);
        }
        break;
    }
    default: AddTarget(GetTarget(chip)); break;
    }
}

// Null is accepted and ignored, because callers pass the result of a search or of a cell straight
// in.
void Enemy::AddTarget(FighterBase* unit) {
    // Only the boss looks from several cells, so only it can find a unit twice.
    if (!unit || (isBoss_ && std::ranges::find(targets_, unit) != targets_.end())) return;
    targets_.push_back(unit);
}

void Enemy::AddRange(Targets targets, Chip* chip) {
    if (IsMiss()) {
        field_.AddEffect<effect::Miss>(*this);
    } else {
        try {
            _AddRange(targets, chip, attackCount_);
        } catch (const std::exception&) {
            // An id list that is empty makes Cycle throw, and the attack type in the log tells
            // which kind of attack was set up that way. The exception still goes on to the caller.
            Lib::Log("err type : " + std::to_string(Model().atkType_));
            throw;
        }
    }
    // A miss counts as well, so the missile that was due is passed over and the next attack takes
    // the following id. An attack that throws is not counted.
    ++attackCount_;
}

void Enemy::_AddRange(Targets targets, Chip* chip, int count) {
    const EnemyModel& model = Model();
    // An id of -1 stands for no effect.
    if (model.atkEffect_ != -1) {
        field_.AddEffect<effect::MotionEffect>(R::Effect::Motion(model.atkEffect_), x_, y_, 0, isBoss_, ANCHOR_LEFT);
    }
    switch (model.atkType_) {
    case EnemyModel::ATK_NORMAL:
    case EnemyModel::ATK_RANGE:
    case EnemyModel::ATK_AREA: AttackClose(targets); break;
    case EnemyModel::ATK_SUPPORT:
        AttackClose(targets);
        SpeedUpNeighbours();
        break;
    case EnemyModel::ATK_FIRE: AttackFire(targets, chip); break;
    case EnemyModel::ATK_BREEDING:
        PlaySe(R::Sound::SND_SE_THROW);
        field_.AddEffect<DivideEffect>(*this);
        break;
    // The random pick needs at least one entry, so an empty list reaches the beam as a null target
    // and the beam is still fired.
    case EnemyModel::ATK_BEAM: field_.AddEffect<Beam>(*this, targets.empty() ? nullptr : Lib::Random(targets)); break;
    case EnemyModel::ATK_CAPTURE: AttackCapture(targets); break;
    case EnemyModel::ATK_CANNON: AttackCannon(targets); break;
    case EnemyModel::ATK_MISSILE: AttackMissile(count); break;
    case EnemyModel::ATK_LIGHT: AttackLight(); break;
    case EnemyModel::ATK_RUSH: AttackRush(); break;
    case EnemyModel::ATK_GUS: AttackGus(); break;
    case EnemyModel::ATK_WAVE:
        parent_.AddGus(Gus::CreateWave(field_, model.waveType_, x_ - Chip::Width, y_, true));
        break;
    case EnemyModel::ATK_LINE: AttackLine(); break;
    default: break;
    }
}

// The range flag is false for the close attacks and true for blasts, light and whatever a missile
// hits. The enemy passes itself along as the attacker.
void Enemy::Hit(FighterBase& target, bool range) {
    target.Damage(Attack(), Model().IsCritical(), this, range);
}

void Enemy::Blast(int length, int ax, int ay) {
    PlaySe(R::Sound::SND_SE_CANNON_2);
    for (const Chip* chip : field_.GetAreaChips(length, ax, ay)) {
        if (chip->obj_) Hit(*chip->obj_, true);
        // Each mark is given its distance from the centre of the blast as a whole number, with the
        // fraction cut off.
        field_.AddMark(R::Effect::Explosion(), *chip, static_cast<int>(Lib::Length(chip->Ax, chip->Ay, ax, ay)));
    }
}

void Enemy::AttackClose(Targets targets) {
    const EnemyModel& model = Model();
    PlaySe(model.seId_);
    for (FighterBase* target : targets) {
        if (!target->chip_) continue;  // An earlier hit has pushed it off the grid.
        if (model.hitEffect_ != -1) {
            // The effect takes the unit's position before the hit, since the hit may push the unit
            // elsewhere.
            effect::MotionEffect::HitEffect(field_, model.hitEffect_, target->DrawX(), target->DrawY());
        }
        Hit(*target, false);
    }
}

// The range type decides what is aimed at: falling shots go to each target, bounding shots and
// bullets only need the row of chip, and the parabola ignores both and picks an occupied cell of
// its own.
void Enemy::AttackFire(Targets targets, const Chip* chip) {
    const EnemyModel& model = Model();
    const Sprite muzzle = HitSprite();
    const auto lob = [&](Chip* onto, bool big) {
        // The cell is null for a target that is off the grid, or when the random pick finds no
        // occupied cell. Nothing is thrown then.
        if (!onto) return;
        field_.AddEffect<effect::Attack>(*onto, model.rangeMotion_, x_, y_, Attack(), model.IsCritical(), this, &muzzle,
                                         big);
    };
    const auto shoot = [&](int throughPow) {
        if (!chip) return;
        field_.AddEffect<effect::Bullet>(field_, model.rangeMotion_, chip->Ay, x_ + muzzle.X, y_ + muzzle.Y, -1.0f,
                                         Attack(), model.IsCritical(), *this, throughPow, State::TYPE_NONE);
    };

    PlaySe(model.rangeSeId_);
    switch (model.rangeType_) {
    case EnemyModel::RANGE_FALL:
        for (const FighterBase* target : targets) lob(target->chip_, isBoss_);
        break;
    case EnemyModel::RANGE_BOUND:
        if (!chip) break;
        field_.AddEffect<effect::Bound>(field_, model.rangeMotion_, chip->Ay, x_ + muzzle.X, y_, muzzle.Y, Attack(),
                                        model.IsCritical(), *this);
        break;
    case EnemyModel::RANGE_BULLET: shoot(0); break;
    // The integer division comes first, so the value grows by 2 for every ten full levels: level 9
    // gives 2, and level 25 gives 2 * 2 + 2 = 6.
    case EnemyModel::RANGE_BULLET_THROUGH: shoot(model.Lv() / 10 * 2 + 2); break;
    case EnemyModel::RANGE_PARABOLA: lob(RandomOccupiedCell(), true); break;
    default: break;
    }
}

void Enemy::AttackCapture(Targets targets) {
    PlaySe(Model().seId_);
    // A new capture replaces the list of the previous one.
    capture_.clear();
    for (FighterBase* target : targets) {
        // Only the cell forgets the unit; the unit's own chip_ is left as it was.
        if (target->chip_) target->chip_->obj_ = nullptr;
        // The 0 is the frame from which DrawCaptives starts to pull the unit in.
        capture_.push_back({target, 0});
    }
    // The links are rebuilt once, after all captured units have left their cells.
    field_.UpdateFieldLink();
}

void Enemy::AttackCannon(Targets targets) {
    if (targets.empty()) return;
    const FighterBase* target = Lib::Random(targets);
    // One target is drawn at random as the centre, but the blast then hits whoever stands in the
    // square around it.
    Blast(Field::AREA_SQUARE, target->Ax(), target->Ay());
}

void Enemy::AttackMissile(int count) {
    // CreateMissile picks from the same list with the same count, so the type read here is that of
    // the missile it will build. Cycle also has to come first because it throws on an empty list,
    // where CreateMissile would divide by zero.
    const EnemyModel& missile = Xls::EnemyModelList()[Cycle(Model().missileEnemyId_, count)];
    const bool isBomb = missile.missileType_ == EnemyModel::MISSILE_EXPLOSION;
    if (!isBomb) PlaySe(R::Sound::SND_SE_RECOVERY2);
    // A bomb may land on any cell of the grid, other missiles only to the left and within range.
    // When no cell is left to claim, no missile is made.
    if (const Chip* cell = isBomb ? ClaimAnyCell() : ClaimCellAhead()) {
        parent_.AddEnemy(CreateMissile(parent_, field_, *this, count, HitSprite()), cell->Ax, cell->Ay);
    }
}

void Enemy::AttackLight() {
    const Chip* cell = RandomOccupiedCell();
    if (!cell) return;
    // A cell that is returned has a unit on it, so obj_ needs no check. The pillar is placed by
    // the cell and not by the unit, which the hit may have moved.
    Hit(*cell->obj_, true);
    field_.AddEffect<effect::LigthPillar>(cell->DrawX(), cell->DrawY(), Model().stateAttack_);
}

void Enemy::AttackRush() {
    PlaySe(R::Sound::SND_SE_RECOVERY2);
    const std::vector<int>& ids = Model().breedingId_;
    const int ax = field_.GetChipIndex(x_, y_).ax;
    std::vector<int> order;
    for (int row = 0; row < Field::SizeH; ++row) {
        // A new random order is drawn whenever the last one is used up. With three ids, rows 0 to
        // 2 each get a different one and row 3 starts a new order.
        if (order.empty() || row % order.size() == 0) order = Lib::GetRandTable(static_cast<int>(ids.size()));
        // The order holds positions in ids, hence the double lookup. Row 2 waits 5 * 2 = 10
        // frames.
        parent_.AddDelay({this, ids[Cycle(order, row)], SUMMON_STAGGER * row, ax, row, false});
    }
}

void Enemy::AttackLine() {
    PlaySe(R::Sound::SND_SE_RECOVERY2);
    // The line forms two columns to the left of the enemy. From column 1 that would be -1, so it
    // is held at column 0.
    const int ax = std::max(field_.GetChipIndex(x_, y_).ax - 2, 0);
    for (int row = 0; row < Field::SizeH; ++row) {
        parent_.AddDelay({this, Cycle(Model().breedingId_, row), SUMMON_STAGGER * row, ax, row, true});
    }
}

void Enemy::AttackGus() {
    const EnemyModel& model = Model();
    if (model.gusFire_ == EnemyModel::GUS_FIRE_TYPE_THIS) {
        field_.AddEffect<GusBullet>(field_, model.gusType_, x_, y_);
    } else if (model.gusFire_ == EnemyModel::GUS_FIRE_TYPE_RANDOM) {
        PlaySe(R::Sound::SND_SE_CANNON_2);
        // Claiming the cell keeps later shots of the same attack motion from choosing it again.
        if (const Chip* cell = ClaimAnyCell()) {
            const auto [x, y] = field_.GetEnemyPos(cell->Ax, cell->Ay);
            field_.AddEffect<GusBullet>(field_, model.gusType_, x, y);
        }
    }
}

Chip* Enemy::RandomOccupiedCell() const {
    // The field's list is older than this tick's waves, pushes and captures.
    std::vector<Chip*> cells = field_.chipAll_;
    // The list is copied first, so the field's own one stays untouched. Callers rely on obj_ being
    // set in the cell they get.
    std::erase_if(cells, [](const Chip* chip) { return !chip->obj_; });
    return cells.empty() ? nullptr : Lib::Random(cells);
}

bool Enemy::IsClaimed(const Chip* chip) const {
    return std::ranges::find(missilePos_, chip) != missilePos_.end();
}

/// A random cell that this attack motion has not aimed at yet; null when there is none.
Chip* Enemy::ClaimAnyCell() {
    // Without this check the loop below would never end once each cell is claimed. The count can
    // be compared because both claim methods add only cells that are not in the list yet.
    if (missilePos_.size() >= std::size_t{Field::SizeW} * Field::SizeH) return nullptr;
    Chip* cell = nullptr;
    do {
        const int ax = Lib::Random(Field::SizeW);
        cell = field_.GetAryChip(ax, Lib::Random(Field::SizeH));
    } while (IsClaimed(cell));
    missilePos_.push_back(cell);
    return cell;
}

/// The same among the columns in range to the left.
Chip* Enemy::ClaimCellAhead() {
    const int ax = field_.GetChipIndex(x_, y_).ax;
    const int range = Model().range_;
    std::vector<Chip*> cells;
    for (auto& row : field_.chips_) {
        for (Chip& chip : row) {
            // The enemy's own column is left out: from column 6 with range 3, columns 3 to 5
            // qualify.
            if (chip.Ax < ax && ax - chip.Ax <= range && !IsClaimed(&chip)) cells.push_back(&chip);
        }
    }
    if (cells.empty()) return nullptr;
    Chip* cell = Lib::Random(cells);
    missilePos_.push_back(cell);
    return cell;
}

}  // namespace kabbit::game::enemy
