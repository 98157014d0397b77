/*
 * Turns the .def lists into constants and accessors by including each list several times under
 * different macro definitions. For motions, the first pass yields the constants and accessors, and
 * the second reduces the same list to bare ids to find the highest. The sound lists likewise yield
 * constants first, then the arrays BGM and SE. Accessors pass their folder's index to the
 * functions in RES, which use the table resources_, so a folder replaced by SetFolder is seen from
 * the next call on.
 */
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "Fwd.h"

/// The content of the bundle by number: one namespace for each resource folder.
///
/// The ids are written once, in main/res/*.def, which the packer reads too. A line `KABBIT_MOTION(19, NUM_BLUE,
/// NumBlue)` gives the constant `MOTION_NUM_BLUE` and the accessor `NumBlue()`. Accessors look the folder up on every
/// call and throw std::out_of_range when it is not loaded or lacks the id.
namespace kabbit::R {

namespace RES {

// Each index is a position in both FOLDER_LIST and resources_: CHIP is 2, and FOLDER_LIST[2] is
// "chip". Renumbering a folder means moving its name as well.
inline constexpr int BODY = 0;
inline constexpr int CASKET = 1;
inline constexpr int CHIP = 2;
inline constexpr int COM = 3;
inline constexpr int EFFECT = 4;
inline constexpr int ENEMY = 5;
inline constexpr int FIELD = 6;
// Not in AppData::LoadResourceList, so ResLoad does not open it.
inline constexpr int LOAD = 7;
inline constexpr int MASCOT = 8;
inline constexpr int YURANE = 9;
inline constexpr int AUREN = 10;
inline constexpr int SOUND = 11;
inline constexpr int STAGE = 12;
// Also outside LoadResourceList: Main::OnCreate installs this folder through System::SetRes.
inline constexpr int SYSTEM = 13;
inline constexpr int TERRAIN = 14;
inline constexpr int THUMBNAIL = 15;
inline constexpr int WINDOW = 16;
inline constexpr int XLS = 17;
// Must stay one above the highest index, since it sizes both arrays.
inline constexpr int ALL_SIZE = 18;

// A surplus name fails to compile, but a missing one only leaves an empty name at the end.
inline constexpr std::array<std::string_view, ALL_SIZE> FOLDER_LIST = {
    "body",   "casket", "chip",  "com",   "effect", "enemy",   "field",     "load",   "mascot",
    "yurane", "auren",  "sound", "stage", "system", "terrain", "thumbnail", "window", "xls"};

/// The loaded folders by index; the slot of "xls" stays empty.
extern std::array<std::shared_ptr<ResourceManager>, ALL_SIZE> resources_;

/// The folder stays loaded until it is replaced or the game is torn down.
void SetFolder(int folder, std::shared_ptr<ResourceManager> res);
/// Loads the folder from the bundle. Throws when it is missing, empty or damaged.
void LoadFolder(int folder);
// Don't keep the reference across a reload: SetFolder drops the table's hold on the old manager.
ResourceManager& Folder(int folder);
Image& ImageOf(int folder, int id);
Motion& MotionOf(int folder, int id);

}  // namespace RES

// clang-format off
#define KABBIT_FOLDER(index)                                                                              \
  inline ResourceManager& Res() { return RES::Folder(index); }                                            \
  inline void SetRes(std::shared_ptr<ResourceManager> res) { RES::SetFolder(index, std::move(res)); }     \
  inline Image& Img(int id) { return RES::ImageOf(index, id); }                                           \
  inline library::ui::Motion& Motion(int id) { return RES::MotionOf(index, id); }

// Motion(id) calls the function that KABBIT_FOLDER defines, so that macro must come before the
// list in each namespace. The same function hides the type's short name there, hence the qualified
// return type.
#define KABBIT_MOTION(id, words, accessor)                       \
  inline constexpr int MOTION_##words = id;                      \
  inline library::ui::Motion& accessor() { return Motion(id); }

namespace Body {
// Binds the namespace to its index, so Body::Motion(3) is RES::MotionOf(0, 3).
KABBIT_FOLDER(RES::BODY)
#include "main/res/Body.def"
}
namespace Casket {
KABBIT_FOLDER(RES::CASKET)
#include "main/res/Casket.def"
}
namespace Chip {
KABBIT_FOLDER(RES::CHIP)
#include "main/res/Chip.def"
}
namespace Com {
KABBIT_FOLDER(RES::COM)
#include "main/res/Com.def"
}
namespace Effect {
KABBIT_FOLDER(RES::EFFECT)
#include "main/res/Effect.def"
}
namespace Enemy {
KABBIT_FOLDER(RES::ENEMY)
#include "main/res/Enemy.def"
}
namespace Field {
KABBIT_FOLDER(RES::FIELD)
#include "main/res/Field.def"
}
namespace Load {
KABBIT_FOLDER(RES::LOAD)
#include "main/res/Load.def"
}
namespace Mascot {
KABBIT_FOLDER(RES::MASCOT)
#include "main/res/Mascot.def"
}
namespace Yurane {
KABBIT_FOLDER(RES::YURANE)
#include "main/res/Yurane.def"
}
namespace Auren {
KABBIT_FOLDER(RES::AUREN)
#include "main/res/Auren.def"
}
namespace System {
KABBIT_FOLDER(RES::SYSTEM)
#include "main/res/System.def"
}
namespace Terrain {
KABBIT_FOLDER(RES::TERRAIN)
#include "main/res/Terrain.def"
}
namespace Window {
KABBIT_FOLDER(RES::WINDOW)
#include "main/res/Window.def"
}
namespace Sound { KABBIT_FOLDER(RES::SOUND) }
namespace Stage { KABBIT_FOLDER(RES::STAGE) }
namespace Thumbnail { KABBIT_FOLDER(RES::THUMBNAIL) }
namespace Xls {}

#undef KABBIT_FOLDER
#undef KABBIT_MOTION
// In this pass an entry leaves only its id and a comma, which makes each list the argument of
// std::max. Ids 0, 19 and 4 give a MOTION_MAX_COUNT of 20: one past the highest id, not the number
// of motions. The order of entries doesn't matter, but a list without entries would not compile.
#define KABBIT_MOTION(id, words, accessor) id,

namespace Body { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Body.def"
}); }
namespace Casket { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Casket.def"
}); }
namespace Chip { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Chip.def"
}); }
namespace Com { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Com.def"
}); }
namespace Effect { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Effect.def"
}); }
namespace Enemy { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Enemy.def"
}); }
namespace Field { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Field.def"
}); }
namespace Load { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Load.def"
}); }
namespace Mascot { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Mascot.def"
}); }
namespace Yurane { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Yurane.def"
}); }
namespace Auren { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Auren.def"
}); }
namespace System { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/System.def"
}); }
namespace Terrain { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Terrain.def"
}); }
namespace Window { inline constexpr int MOTION_MAX_COUNT = 1 + std::max({
#include "main/res/Window.def"
}); }

#undef KABBIT_MOTION

namespace Sound {

// Music and effects differ only in the prefix of their constants; both kinds of id are looked up
// in the same sound folder.
#define KABBIT_SOUND(id, words) inline constexpr int SND_BGM_##words = id;
#include "main/res/Bgm.def"
#undef KABBIT_SOUND

#define KABBIT_SOUND(id, words) inline constexpr int SND_SE_##words = id;
#include "main/res/Se.def"
#undef KABBIT_SOUND

// Reduces the entries to ids again, this time to fill arrays whose size is deduced from the list.
// InitSounds walks both arrays, so a new entry in a .def file is set up without further code.
#define KABBIT_SOUND(id, words) id,
inline constexpr std::array BGM = {
#include "main/res/Bgm.def"
};
inline constexpr std::array SE = {
#include "main/res/Se.def"
};
#undef KABBIT_SOUND

// Takes the last entry, not the highest, so Se.def must end with its largest id: 100, 101, 105
// give 106. The effect queue in AppData has this size, and PlaySe throws for an id beyond it.
inline constexpr int SND_MAX_COUNT = SE.back() + 1;

}  // namespace Sound
// clang-format on

}  // namespace kabbit::R
