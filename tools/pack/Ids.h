#pragma once

#include <span>
#include <string_view>

#include "pack/Source.h"

namespace kabbit::pack {

/// One line of src/main/res/*.def: an id and the words of its constant ("NUM_BLUE").
struct NamedId {
    int id;
    std::string_view name;
};

using IdList = std::span<const NamedId>;

/// The motions that the game expects of a folder ("body"); empty for a folder that has none.
IdList MotionIds(std::string_view folder);
IdList MusicIds();
IdList EffectSoundIds();

/// Throws a SourceError when the list has no such name.
int FindId(IdList list, std::string_view name, const Location& where);

}  // namespace kabbit::pack
