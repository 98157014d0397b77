#pragma once

#include <stdexcept>

#include "Fwd.h"

namespace kabbit::library::io {

/// A stream, file or exchange that failed, or whose content is damaged.
class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kabbit::library::io
