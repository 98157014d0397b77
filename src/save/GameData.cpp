/*
 * Keeps the current game record and builds fresh ones from a slot list made once. `Set` must
 * supply a container before the slot accessors are used, as they go straight through `p`.
 */
#include "save/GameData.h"

#include "library/util/Teardown.h"
#include "save/SaveUtil.h"

namespace kabbit::S::Game {
namespace {

SaveUtil::DefaultValue Register() {
    SaveUtil::DefaultValue d;
    d.ints_.Add(Int::STAGE_MODEL_ID, 0);
    d.ints_.Add(Int::DAY, 0);
    d.ints_.Add(Int::STAGE_INDEX, 0);
    d.AddBins({Bins::PLAYER, Bins::CHIP, Bins::FIGHTER, Bins::MAGIC, Bins::ENEMY, Bins::SHOP, Bins::STAGE});
    return d;
}

}  // namespace

std::shared_ptr<Property> p;

std::shared_ptr<Property> Create() {
    static const SaveUtil::DefaultValue d = Register();
    return d.Create();
}

void Set(std::shared_ptr<Property> container) {
    // Added only when `p` was null, so replacing one container with another doesn't add a second
    // reset.
    if (!p) Teardown::Add([] { p.reset(); });
    p = std::move(container);
}

}  // namespace kabbit::S::Game
