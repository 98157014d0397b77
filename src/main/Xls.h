#pragma once

#include <atomic>
#include <span>

#include "Fwd.h"
#include "data/RecordTable.h"

namespace kabbit::data {
class Common;
class EventData;
class EvMessage;
class GachaRatio;
class Talk;
class Translate;
}  // namespace kabbit::data

/// The master data: eighteen tables of records, loaded once at boot and looked up by id.
namespace kabbit::Xls {

constexpr int DATA_ABILITY = 0;
constexpr int DATA_EQUIP_DATA = 1;
constexpr int DATA_GACHA = 2;
constexpr int DATA_GACHA_RATIO = 3;
constexpr int DATA_ITEM_DATA = 4;
constexpr int DATA_AUREN = 5;
constexpr int DATA_STAGE_DATA = 6;
constexpr int DATA_FIGHTER_MODEL = 7;
constexpr int DATA_CHIP_MODEL = 8;
constexpr int DATA_COMMON = 9;
constexpr int DATA_ENEMY_MODEL = 10;
constexpr int DATA_EV_MESSAGE = 11;
constexpr int DATA_TERRAIN_MODEL = 12;
constexpr int DATA_MAGIC_DATA = 13;
constexpr int DATA_TALK = 14;
constexpr int DATA_SHOP_DATA = 15;
constexpr int DATA_EVENT_DATA = 16;
constexpr int DATA_TRANSLATE = 17;
constexpr int DATA_COUNT = 18;

/// All tables, indexed by the constants above. The table objects themselves are never replaced.
std::span<RecordTableBase* const, DATA_COUNT> dataList();

RecordTable<Ability>& AbilityList();
RecordTable<EquipData>& EquipDataList();
RecordTable<Gacha>& GachaList();
RecordTable<GachaRatio>& GachaRatioList();
RecordTable<ItemData>& ItemDataList();
RecordTable<Auren>& AurenList();
RecordTable<StageData>& StageDataList();
RecordTable<FighterModel>& FighterModelList();
RecordTable<ChipModel>& ChipModelList();
RecordTable<Common>& CommonList();
RecordTable<EnemyModel>& EnemyModelList();
RecordTable<EvMessage>& EvMessageList();
RecordTable<TerrainModel>& TerrainModelList();
RecordTable<MagicData>& MagicDataList();
RecordTable<Talk>& TalkList();
RecordTable<ShopData>& ShopDataList();
RecordTable<EventData>& EventDataList();
RecordTable<Translate>& TranslateList();

/// Loads every table from the "xls" folder, counting each as it starts. A bad table is logged, and raises an error
/// that names its file and line.
void Load(std::atomic<int>& loadCount);

RecordTableBase LoadData(ZipData& zip, const RecordClass& type, std::atomic<int>& loadCount);

/// Replaces the records of the table that holds the same class.
void SetData(RecordTableBase data);

/// Resets what lasts for one stage part, in every record.
void NewGame();

/// Empties every table.
void Clear();

}  // namespace kabbit::Xls
