#pragma once

#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "support/TempFolder.h"

namespace kabbit {

/// A headless host with an empty bundle and an empty save folder, and no game running. When the test ends, every
/// singleton is torn down, and errors that the host caught and the test didn't take fail it.
class HostFixture : public ::testing::Test {
protected:
    /// The folders are filled in here; they are "bundle" and "data" in `temp`.
    explicit HostFixture(platform::HeadlessOptions options = {});
    ~HostFixture() override;

    /// Adds a file to the bundle, as in `AddAsset("Data/com.zip", Samples::Zip(...))`.
    void AddAsset(const std::string& path, std::string_view bytes);
    /// Takes the game's own bundle in place of the empty one. Don't add assets afterwards.
    void UseRealBundle();

    TempFolder temp;
    platform::HeadlessHost host;
};

}  // namespace kabbit
