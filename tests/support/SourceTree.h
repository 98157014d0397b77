#pragma once

#include <filesystem>

namespace kabbit {

/// The project's root, for tests that read its sources.
std::filesystem::path SourceTree();

}  // namespace kabbit
