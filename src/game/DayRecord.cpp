/*
 * Turns the outcome of a won day into lasting progress on the data tables, the player and the
 * user. The three functions share no state of their own and call none of each other. News for the
 * player goes into the user's mail queue, and most flags and bests here are written so that a
 * later day can raise them but not take them back.
 */
#include "game/DayRecord.h"

#include "data/ChipModel.h"
#include "data/EnemyModel.h"
#include "data/FighterModel.h"
#include "data/MagicData.h"
#include "data/ShopData.h"
#include "data/StageData.h"
#include "data/TerrainModel.h"
#include "game/PlayerData.h"
#include "game/UserData.h"
#include "main/Xls.h"

namespace kabbit::game {

// The counts are looked up with at(), so the score needs an entry for each id in the building,
// unit, magic, enemy and terrain tables.
void SaveAchievePoint(const StageScore& score, UserData& user) {
    for (ChipModel& building : Xls::ChipModelList()) building.achieveCount_ += score.buildCount_.at(building.id_);
    for (FighterModel& unit : Xls::FighterModelList()) unit.achieveCount_ += score.unitCount_.at(unit.id_);
    for (MagicData& magic : Xls::MagicDataList()) {
        magic.achieveCount_ += score.magicCount_.at(magic.id_);
        // Tests the running total, so a magic with an earlier count opens even on a day without a
        // use.
        if (magic.achieveCount_ > 0) magic.open_ = true;
    }

    const bool earnsFigures = ShopData::OpenCollection() && user.enemyAddLv_ >= UserData::EnemyAddLvFull();
    for (EnemyModel& enemy : Xls::EnemyModelList()) {
        const int defeated = score.enemyCount_.at(enemy.id_);
        // Enemies marked isNotResist_ are left out altogether: no count, no opening, no figure.
        if (enemy.isNotResist_ || defeated < 1) continue;
        enemy.achieveCount_ += defeated;
        enemy.open_ = true;
        // exchange sets the flag and returns its old value, so a figure is mailed once. While
        // earnsFigures is false the flag is not touched, and the figure can still be earned later.
        if (earnsFigures && !std::exchange(enemy.openCollection_, true)) user.mail_.push_back(Mail::Figure(enemy.id_));
    }
    for (TerrainModel& terrain : Xls::TerrainModelList()) {
        if (score.terrainCount_.at(terrain.id_) < 1) continue;
        terrain.pictureOpen_ = true;
        if (earnsFigures && !std::exchange(terrain.openCollection_, true)) {
            user.mail_.push_back(Mail::Terrain(terrain.id_));
        }
    }

    user.terrainAchieve_.achieveCount_ += score.terrain_;
    user.gasAchieve_.achieveCount_ += score.gas_;
    user.waveAchieve_.achieveCount_ += score.wave_;
    user.casketAchieve_.achieveCount_ += score.casket_;
    user.aurenAchieve_.achieveCount_ += score.auren_;
}

void CarryOver(PlayerData& player, UserData& user) {
    for (const Point& resource : player.point_) {
        player.pointLv_.at(resource.type_) = resource.lv_;
        player.stagePoint_.at(resource.type_) = resource.value_;
    }

    const Force force = PlayerData::GetFormation();
    // Cleared first so that the stocks mirror this formation instead of piling up day after day.
    user.equipStocks_.clear();
    for (const std::shared_ptr<UnitObj>& slot : force[FORCE_EQUIPS]) {
        if (slot && slot->AsEquip()) user.equipStocks_.emplace_back(*slot->AsEquip());
    }

    player.aurenClearPoint_ = player.auren_.point_;
    player.aurenClearAdd_ = player.auren_.add_;
}

void RecordClear(StageData& stage, int part, int score, UserData& user) {
    // Has to be read before the flag is set, or the mail would never announce a first clear.
    const bool first = !stage.clear_.at(part);
    stage.clear_[part] = true;
    // A part cleared at 5 and then again at 3 keeps 5.
    stage.maxDifficult_.at(part) = std::max(stage.maxDifficult_.at(part), user.enemyAddLv_);
    user.mail_.push_back(Mail::StageClear(stage.id_, part, first));
    stage.SetScore(part, std::max(stage.Score(part), score));
}

}  // namespace kabbit::game
