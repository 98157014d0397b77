#pragma once

#include <memory>

#include "save/Property.h"

/// The slots of the game record: the stage in progress.
namespace kabbit::S::Game {

/// The current container; null until one is set.
extern std::shared_ptr<Property> p;

/// A fresh container holding the defaults.
std::shared_ptr<Property> Create();
void Set(std::shared_ptr<Property> container);

namespace Int {

constexpr int STAGE_MODEL_ID = 0;
constexpr int DAY = 1;
constexpr int STAGE_INDEX = 2;

// clang-format off
inline int StageModelId() { return p->ints[STAGE_MODEL_ID]; }
inline void SetStageModelId(int value) { p->ints[STAGE_MODEL_ID] = value; }
inline int Day() { return p->ints[DAY]; }
inline void SetDay(int value) { p->ints[DAY] = value; }
inline int StageIndex() { return p->ints[STAGE_INDEX]; }
inline void SetStageIndex(int value) { p->ints[STAGE_INDEX] = value; }
// clang-format on

}  // namespace Int

namespace Bins {

constexpr int PLAYER = 0;
constexpr int CHIP = 10;
constexpr int FIGHTER = 11;
constexpr int MAGIC = 12;
constexpr int ENEMY = 13;
constexpr int SHOP = 15;
constexpr int STAGE = 16;

}  // namespace Bins

}  // namespace kabbit::S::Game
