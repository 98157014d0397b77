#pragma once

#include <map>
#include <string>

namespace kabbit::pack {

using Variables = std::map<std::string, std::string>;

/// Replaces each "$name" by the variable's text and each "{2*name+1}" by its value ("{name}" may be any text).
/// Throws std::invalid_argument for an unknown variable or a sum that cannot be read.
std::string Substitute(const std::string& text, const Variables& variables);

}  // namespace kabbit::pack
