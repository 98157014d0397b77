/*
 * Runs a headless host on temporary folders; afterwards it shuts the host down, tears down the
 * singletons and only then collects errors, so those from the shutdown count too.
 */
#include "support/HostFixture.h"

#include <filesystem>

#include "library/util/Teardown.h"

namespace kabbit {
namespace {

platform::HeadlessOptions InFolder(platform::HeadlessOptions options, const TempFolder& temp) {
    options.bundleFolder = temp / "bundle";
    options.dataFolder = temp / "data";
    return options;
}

}  // namespace

// The host's options need the folder's path, so `temp` has to stay declared before `host`.
HostFixture::HostFixture(platform::HeadlessOptions options) : host(InFolder(std::move(options), temp)) {}

HostFixture::~HostFixture() {
    host.Shutdown();
    Teardown::Run();
    for (const std::string& error : host.TakeErrors()) ADD_FAILURE() << "the host caught an error in " << error;
}

void HostFixture::AddAsset(const std::string& path, std::string_view bytes) {
    ASSERT_FALSE(std::filesystem::is_symlink(temp / "bundle")) << "this would change the game's own bundle";
    temp.Write("bundle/" + path, bytes);
}

void HostFixture::UseRealBundle() {
    // A link can't be created under a name that is still taken.
    temp.Remove("bundle");
    std::filesystem::create_directory_symlink(platform::DefaultBundleFolder(), temp / "bundle");
}

}  // namespace kabbit
