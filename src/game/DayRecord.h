#pragma once

#include "Fwd.h"

// What a won day leaves behind. Nothing here saves.
namespace kabbit::game {

struct StageScore;

/// Adds the day's counts to the achievements, opens what was met for the first time, and mails the figures earned.
void SaveAchievePoint(const StageScore& score, UserData& user);

/// Keeps the resources with their levels, the magic charges and the prayer gauge for the next day.
void CarryOver(PlayerData& player, UserData& user);

/// Marks a stage part cleared, keeps its best difficulty and score, and mails the prize.
void RecordClear(StageData& stage, int part, int score, UserData& user);

}  // namespace kabbit::game
