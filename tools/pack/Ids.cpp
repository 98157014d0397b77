/*
 * Builds tables of ids and names from the game's own .def files, so that the packer and the game
 * cannot drift apart. Each table is a constant array made by including one .def file under the
 * macros below. MotionIds, MusicIds and EffectSoundIds hand out views of these arrays, and FindId
 * searches such a view.
 */
#include "pack/Ids.h"

#include <map>

namespace kabbit::pack {
namespace {

// Turns a .def line into an initialiser for NamedId: the words become a string literal and the
// accessor is dropped. The macros must be defined ahead of the includes.
#define KABBIT_MOTION(id, words, accessor) {id, #words},
#define KABBIT_SOUND(id, words) {id, #words},

constexpr NamedId AUREN[] = {
#include "main/res/Auren.def"
};
constexpr NamedId BODY[] = {
#include "main/res/Body.def"
};
constexpr NamedId CASKET[] = {
#include "main/res/Casket.def"
};
constexpr NamedId CHIP[] = {
#include "main/res/Chip.def"
};
constexpr NamedId COM[] = {
#include "main/res/Com.def"
};
constexpr NamedId EFFECT[] = {
#include "main/res/Effect.def"
};
constexpr NamedId ENEMY[] = {
#include "main/res/Enemy.def"
};
constexpr NamedId FIELD[] = {
#include "main/res/Field.def"
};
constexpr NamedId LOAD[] = {
#include "main/res/Load.def"
};
constexpr NamedId MASCOT[] = {
#include "main/res/Mascot.def"
};
constexpr NamedId SYSTEM[] = {
#include "main/res/System.def"
};
constexpr NamedId TERRAIN[] = {
#include "main/res/Terrain.def"
};
constexpr NamedId WINDOW[] = {
#include "main/res/Window.def"
};
constexpr NamedId YURANE[] = {
#include "main/res/Yurane.def"
};
constexpr NamedId BGM[] = {
#include "main/res/Bgm.def"
};
constexpr NamedId SE[] = {
#include "main/res/Se.def"
};

}  // namespace

IdList MotionIds(std::string_view folder) {
    // The spans point into arrays with static storage, so callers may keep them for the whole run.
    static const std::map<std::string_view, IdList> lists = {
        {"auren", AUREN},   {"body", BODY},       {"casket", CASKET}, {"chip", CHIP},    {"com", COM},
        {"effect", EFFECT}, {"enemy", ENEMY},     {"field", FIELD},   {"load", LOAD},    {"mascot", MASCOT},
        {"system", SYSTEM}, {"terrain", TERRAIN}, {"window", WINDOW}, {"yurane", YURANE}};
    const auto found = lists.find(folder);
    // A folder without a table, such as "stage", gives an empty list rather than an error, so
    // FillMissingArt adds no motions to it.
    return found == lists.end() ? IdList() : found->second;
}

IdList MusicIds() {
    return BGM;
}

IdList EffectSoundIds() {
    return SE;
}

int FindId(IdList list, std::string_view name, const Location& where) {
    // Compares the exact spelling, case included, and the first match wins.
    for (const NamedId& entry : list) {
        if (entry.name == name) return entry.id;
    }
    throw SourceError(where, "the game has no id named " + Quoted(name) + " here (see src/main/res)");
}

}  // namespace kabbit::pack
