#pragma once

#include "pack/tables/RecordWriter.h"

/// The columns of each table and the rules that keep the game from hanging or crashing on it.
/// A `Write` function handles one row, a `Check` function the table as a whole.
namespace kabbit::pack {

// The player's side
void WriteFighter(RecordWriter& r);
void WriteChip(RecordWriter& r);
void WriteMagic(RecordWriter& r);
void WriteAbility(RecordWriter& r);
void WriteAuren(RecordWriter& r);
void CheckFighters(const TableSource& table);

// The monsters' side
void WriteEnemy(RecordWriter& r);
void WriteTerrain(RecordWriter& r);
void WriteStage(RecordWriter& r);
void CheckStages(const TableSource& table);

// Between battles
void WriteShopGood(RecordWriter& r);
void WriteItem(RecordWriter& r);
void WriteEquip(RecordWriter& r);
void WritePrize(RecordWriter& r);
void WritePrizeRatio(RecordWriter& r);
void CheckShop(const TableSource& table);
void CheckItems(const TableSource& table);
void CheckPrizes(const TableSource& table);

inline constexpr std::string_view ATTRIBUTES = "BLOW SLASH STAB BULLET FIRE BLAST MAGIC WIND VIBRATION";
inline constexpr std::string_view FIGURE_TYPES = "ATK HP SPD COST MONEY";

/// The first of the named motions that the list has; none when it has none of them.
std::optional<int> FirstMotion(IdList list, std::initializer_list<std::string> names);

}  // namespace kabbit::pack
