/*
 * Asks the host's settings whether the game is played by touch.
 */
#include "cfg/Config.h"

#include "platform/Host.h"

namespace kabbit::Config {

bool IsTouchScreen() {
    return platform::CurrentHost().GetSettings().touchScreen;
}

}  // namespace kabbit::Config
