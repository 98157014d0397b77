/*
 * Makes a day's blank score, sizing each list by its table so that record ids can index it; resize
 * fills the new elements with zeros.
 */
#include "game/StageScore.h"

#include "main/Xls.h"

namespace kabbit::game {

StageScore StageScore::Create() {
    StageScore score;
    score.buildCount_.resize(Xls::ChipModelList().Length());
    score.unitCount_.resize(Xls::FighterModelList().Length());
    score.magicCount_.resize(Xls::MagicDataList().Length());
    score.enemyCount_.resize(Xls::EnemyModelList().Length());
    score.terrainCount_.resize(Xls::TerrainModelList().Length());
    return score;
}

}  // namespace kabbit::game
