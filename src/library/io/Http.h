#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Fwd.h"

/// Posts to the ranking server.
namespace kabbit::Http {

/// The one field of a form.
struct Post {
    std::string name_;
    std::string data_;
};

/// Emptied by every Connect on this thread; failures travel as exceptions.
std::string& ErrText();

/// Posts to `url`, a path below "ranking/", and returns the reply. Blocks, so it belongs on a worker. Throws
/// std::runtime_error with the reason when the exchange fails or is refused ("NG,reason").
std::string Connect(std::string_view url, const std::optional<Post>& post);

}  // namespace kabbit::Http
