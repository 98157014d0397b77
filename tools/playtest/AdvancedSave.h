#pragma once

namespace kabbit::playtest {

/// Turns a new player into one far into the game, and saves. Call it once the game has loaded and before the main menu
/// opens.
///
/// Every feature is bought and all but the last stage cleared, yet each screen has something left to buy, claim, train
/// or sell. Nothing pops up over the main menu: the tutorial and the notice are done, today's stamp is taken, and the
/// one training under way has time to run.
void MakeAdvancedSave();

}  // namespace kabbit::playtest
