#pragma once

#include <optional>

#include "platform/common/HostBase.h"

namespace kabbit::platform {

/// The options of `kabbit`, with the user's defaults for those not given. Empty when --help or --version has been
/// answered instead. Throws `std::runtime_error`, with a message of one line, for a bad option.
std::optional<HostOptions> ParseCommandLine(int argc, const char* const* argv);

}  // namespace kabbit::platform
