#pragma once

#include <string_view>

#include "Fwd.h"

namespace kabbit::cfg {

enum class Platforms { None = -1, Android = 0, iOS = 1 };

}

/// Build constants.
namespace kabbit::Config {

/// Frames in one second of game time.
inline constexpr int FPS = 33;
/// Frames in one battle day.
inline constexpr int ONE_DAY = 5940;
inline constexpr int LV_MAX = 99;
inline constexpr std::string_view UNIT_NAME = "Kabbit";
inline constexpr bool AD_ENABLE = true;

/// The game area in game pixels.
inline constexpr int GAME_WIDTH = 320;
inline constexpr int GAME_HEIGHT = 180;

// Development switches.
inline constexpr bool DEBUG = false;
inline constexpr bool SAVE_OFF = false;
inline constexpr bool SHOW_SOUND_STATE = false;
inline constexpr bool SHOW_TOUCH = false;
inline constexpr bool SHOW_TOUCH_EVENT = false;
inline constexpr bool DROP_ITEM = false;
inline constexpr bool DEBUG_AD = false;

/// The platform that the ranking server files our scores under, whatever the game runs on.
constexpr Platforms Platform() {
    return Platforms::Android;
}

/// The game runs on a phone, where a finger hides what it touches.
bool IsTouchScreen();

}  // namespace kabbit::Config
