/*
 * Maps gas and wave kinds to their effect motions, loads and saves the obstacle records, and works
 * out what an obstacle yields. The table columns are kept apart from the collection and picture
 * flags, which InitSystem resets and ReadWriteSystem passes through the record stream. GetValue
 * also depends on the current user's difficulty, so AppData must have a user by then.
 */
#include "data/TerrainModel.h"

#include "data/ShopData.h"
#include "ext/util/Lib.h"
#include "ext/util/LibRender.h"
#include "ext/util/LibStream.h"
#include "game/UserData.h"
#include "library/graph/Graph.h"
#include "library/ui/Graphics.h"
#include "library/ui/Motion.h"
#include "main/AppData.h"
#include "main/R.h"

namespace kabbit::data {

// GUS_DARK has no case here and gives null just like GUS_NONE, so callers must check the result
// before drawing.
Motion* TerrainModel::GetGusMotion(int type) {
    switch (type) {
    case GUS_BLIZZARD: return &R::Effect::Blizzard();
    case GUS_POISON: return &R::Effect::PoisonGus();
    case GUS_SMOKE: return &R::Effect::Smoke();
    default: return nullptr;
    }
}

Motion* TerrainModel::GetWaveMotion(int type) {
    switch (type) {
    case WAVE_NORMAL: return &R::Effect::Wave();
    case WAVE_SAND: return &R::Effect::WaveSand();
    case WAVE_ARROW: return &R::Effect::WaveArrow();
    case WAVE_LAVA: return &R::Effect::WaveLava();
    default: return nullptr;
    }
}

std::vector<Column> TerrainModel::Columns() {
    return {
        {"name_", &name_, Column::TRANSLATED},
        {"figureType_", &figureType_},
        {"motionId_", &motionId_},
        {"scale_", &scale_},
        {"hp_", &hp_},
        {"get_", &get_},
        {"summonSec_", &summonSec_},
        {"summonEnemy_", &summonEnemy_},
        {"gusType_", &gusType_},
        {"gusSec_", &gusSec_},
        {"waveType_", &waveType_},
        {"waveSec_", &waveSec_},
        {"atttibute_", &atttibute_},
    };
}

void TerrainModel::InitSystem() {
    BaseData::InitSystem();
    openCollection_ = false;
    getCollection_ = false;
    collectionNew_ = true;
    pictureNew_ = true;
    pictureOpen_ = false;
}

// The flags carry no names in these calls, so their order has to stay the same between saving and
// loading.
void TerrainModel::ReadWriteSystem(RecordStream stream) {
    BaseData::ReadWriteSystem(stream);
    Lib::ReadWrite(stream, openCollection_);
    Lib::ReadWrite(stream, getCollection_);
    Lib::ReadWrite(stream, collectionNew_);
    Lib::ReadWrite(stream, pictureNew_);
    Lib::ReadWrite(stream, pictureOpen_);
}

// A row of GET_WOOD and 40 gives 20 at difficulty 0 and 40 at the full one. Magic amounts are
// stored in hundredths and change kind from 4 to 6: a row of 4 and 300 gives 1.5 to 3.
std::optional<TerrainModel::Yield> TerrainModel::GetValue() const {
    if (get_.empty()) return std::nullopt;
    const std::vector<int>& row = Lib::Random(get_);
    const int kind = row.at(0);
    const auto full = static_cast<float>(row.at(1));
    const int difficulty = AppData::GetInstance().user_->enemyAddLv_;
    const float amount = Graph::Easing(full * 0.5f, full, ShopData::EnemyAddLvFull(), difficulty, 0);
    return kind == GET_MAGIC ? Yield{Yield::KIND_MAGIC, amount / 100} : Yield{kind, amount};
}

void TerrainModel::Draw(Graphics& g, float x, float y, float s) const {
    Lib::DrawMotion(g, R::Terrain::Motion(motionId_), x, y, 0, Motion::ALL_LAYERS, ANCHOR_LEFT, scale_ * s);
}

}  // namespace kabbit::data
