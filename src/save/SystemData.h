#pragma once

#include <memory>

#include "save/Property.h"

/// The slots of the system record: the settings and everything that outlasts a stage.
namespace kabbit::S::System {

/// The current container; null until one is set.
extern std::shared_ptr<Property> p;

/// A fresh container holding the defaults.
std::shared_ptr<Property> Create();
void Set(std::shared_ptr<Property> container);
bool IsInit();

namespace Int {

constexpr int VER = 0;
constexpr int BGM_LEVEL = 1;
constexpr int SE_LEVEL = 2;
constexpr int LANGUAGE = 3;
constexpr int CREATE_ID = 4;
constexpr int NOTYIFY = 5;
constexpr int TEMPO_UP = 6;
constexpr int LINK_SE = 7;
constexpr int GACHA_COUNT = 8;
constexpr int VER_105_INFO = 9;
constexpr int VER_109_INFO = 10;
constexpr int VER_110_INFO = 11;
constexpr int VER_111_INFO = 12;
constexpr int SHOW_SCORE = 13;

// clang-format off
inline int Version() { return p->ints[VER]; }
inline void SetVersion(int value) { p->ints[VER] = value; }
inline int BgmLevel() { return p->ints[BGM_LEVEL]; }
inline void SetBgmLevel(int value) { p->ints[BGM_LEVEL] = value; }
inline int SeLevel() { return p->ints[SE_LEVEL]; }
inline void SetSeLevel(int value) { p->ints[SE_LEVEL] = value; }
inline int Language() { return p->ints[LANGUAGE]; }
void SetLanguage(int value);
inline int CreateId() { return p->ints[CREATE_ID]; }
inline void SetCreateId(int value) { p->ints[CREATE_ID] = value; }
inline int Notify() { return p->ints[NOTYIFY]; }
inline void SetNotify(int value) { p->ints[NOTYIFY] = value; }
inline int TempoUp() { return p->ints[TEMPO_UP]; }
inline void SetTempoUp(int value) { p->ints[TEMPO_UP] = value; }
inline int LinkSe() { return p->ints[LINK_SE]; }
inline void SetLinkSe(int value) { p->ints[LINK_SE] = value; }
inline int GachaCount() { return p->ints[GACHA_COUNT]; }
inline void SetGachaCount(int value) { p->ints[GACHA_COUNT] = value; }
inline int Ver111Info() { return p->ints[VER_111_INFO]; }
inline void SetVer111Info(int value) { p->ints[VER_111_INFO] = value; }
inline int ShowScore() { return p->ints[SHOW_SCORE]; }
inline void SetShowScore(int value) { p->ints[SHOW_SCORE] = value; }
// clang-format on

}  // namespace Int

namespace Float {

// Stored, but unused: money and tickets live in the user data.
constexpr int MONEY = 0;
constexpr int TICKET = 1;

constexpr float MaxValue = 99999;

/// `value` clamped to 0..MaxValue.
float Set(float value);

}  // namespace Float

namespace String {

constexpr int SAVE_INFO = 0;

/// The game to continue as "stage_day_part"; empty when there is none.
std::string SaveInfo();
void SetSaveInfo(std::string_view value);

}  // namespace String

namespace Bins {

constexpr int USER = 0;
constexpr int CHIP = 20;
constexpr int FIGHTER = 21;
constexpr int ENEMY = 23;
constexpr int SHOP = 25;
constexpr int STAGE = 26;
constexpr int ITEM = 27;
constexpr int MAGIC = 28;
constexpr int TERRAIN = 29;
constexpr int AUREN = 30;

}  // namespace Bins

}  // namespace kabbit::S::System
