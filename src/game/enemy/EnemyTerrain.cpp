/*
 * Sets up obstacles as enemies that carry a TerrainInfo, and runs the timers by which they act.
 * CreateTerrain attaches the info before it reads the model's hit points. Update then keeps
 * separate countdowns for gas, waves and monsters; each one that runs out hands its product to the
 * enemy's parent at the obstacle's position.
 */
#include "game/enemy/EnemyTerrain.h"

#include <algorithm>

#include "cfg/Config.h"
#include "data/TerrainModel.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "game/EnemyControl.h"
#include "game/enemy/Difficulty.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/R.h"
#include "main/Xls.h"

namespace kabbit::game::enemy {
namespace {

/// Counts a timer down, winding it up first if it has run out. True when it reaches 0.
bool Tick(int& wait, int seconds) {
    // A fresh timer is 0, so the first call winds it up and already counts one frame: a period of
    // 90 comes true on the 90th call.
    if (wait <= 0) wait = Enemy::TerrainInfo::GetMoveValue(seconds * Config::FPS);
    return --wait <= 0;
}

}  // namespace

Enemy& Enemy::CreateTerrain(EnemyControl& control, Field& field, int terrainId) {
    Enemy& terrain = field.Create<Enemy>(control, field);
    terrain.objInfo_ = std::make_unique<TerrainInfo>(terrain, terrainId);
    const int hp = terrain.GetTerrainModel()->hp_;
    // The halving is done in integers, so a model with 15 hit points passes 7 and 15.
    terrain.hp_ = terrain.hpMax_ = static_cast<float>(ByDifficulty(hp / 2, hp));
    return terrain;
}

Enemy::TerrainInfo::TerrainInfo(Enemy& enemy, int modelId)
    : ObjectInfo(enemy, Kind::Terrain),
      modelId_(modelId),
      frame_(Lib::Random(R::Terrain::Motion(Model().motionId_).Length())) {}

TerrainModel& Enemy::TerrainInfo::Model() const {
    return Xls::TerrainModelList()[modelId_];
}

int Enemy::TerrainInfo::GetMoveValue(int frames) {
    // The cut for difficulty is a share of the plain value, so the spread stays as wide.
    const int varied = Lib::GetRatioValue(frames, 50, 200);
    // For 300 frames, a ByDifficulty result of 25 takes off 75 whatever was drawn.
    return std::max(varied - frames * ByDifficulty(0, 25) / 100, Config::FPS);
}

bool Enemy::TerrainInfo::Update() {
    const TerrainModel& model = Model();
    if (model.gusType_ != TerrainModel::GUS_NONE && Tick(gusWait_, model.gusSec_)) {
        enemy_.parent_.AddGus(Gus::CreateGus(enemy_.field_, model.gusType_, enemy_.x_, enemy_.y_, false));
    }
    if (model.waveType_ != TerrainModel::WAVE_NONE && Tick(waveWait_, model.waveSec_)) {
        enemy_.parent_.AddGus(Gus::CreateWave(enemy_.field_, model.waveType_, enemy_.x_, enemy_.y_, false));
    }
    if (!model.summonEnemy_.empty()) UpdateSummon();
    return false;
}

void Enemy::TerrainInfo::UpdateSummon() {
    // Both fields get the same value, so that Draw can show the time left as a share of this
    // period.
    if (action_ <= 0) action_ = actionMax_ = GetMoveValue(Model().summonSec_ * Config::FPS);
    if (--action_ > 0) return;
    const int id = Lib::Random(Model().summonEnemy_);
    // A negative entry means no monster this time; the period is spent all the same, and the next
    // update winds up a new one.
    if (id < 0) return;
    const auto [ax, ay] = enemy_.field_.GetChipIndex(enemy_.x_, enemy_.y_);
    enemy_.parent_.AddEnemy(enemy_.parent_.NewEnemy(id), ax, ay);
}

void Enemy::TerrainInfo::Draw(Graphics& g, float x, float y) {
    Lib::DrawMotion(g, R::Terrain::Motion(Model().motionId_), x, y, frame_);
    if (actionMax_ > 0) {
        DrawBar(g, x, y - 2, Lib::GetRatioF(action_, actionMax_), Graphics::GetColorOfRGB(255, 0, 255), ANCHOR_CENTER,
                16, 2);
    }
}

}  // namespace kabbit::game::enemy
