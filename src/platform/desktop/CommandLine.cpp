/*
 * Turns the program's arguments into host options. Defaults are set first, CLI11 overwrites those
 * given, and the results are then checked and completed. A bad option ends in an exception, a
 * request for help or the version in an empty result.
 */
#include "platform/desktop/CommandLine.h"

#include <filesystem>

#include <CLI/CLI.hpp>

#include "library/util/NumberText.h"
#include "platform/desktop/Environment.h"

namespace kabbit::platform {
namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

void ApplySize(std::string_view size, HostOptions& options) {
    const auto side = [&](std::string_view digits) {
        // Text that isn't a number counts as 0, which is below the minimum and so ends in the same
        // error.
        const int pixels = TryParseNumber<int>(digits).value_or(0);
        if (pixels >= MIN_SIDE && pixels <= MAX_SIDE) return pixels;
        throw std::runtime_error("--size takes WxH, each from " + std::to_string(MIN_SIDE) + " to " +
                                 std::to_string(MAX_SIDE) + ", not " + std::string(size));
    };
    // 1280x720 splits into 1280 and 720. Without an x the height gets an empty text and is
    // refused.
    const std::size_t cross = size.find('x');
    options.width = side(size.substr(0, cross));
    options.height = side(cross == size.npos ? "" : size.substr(cross + 1));
}

void CheckRankingUrl(std::string& url) {
    if (url.empty()) return;
    if (!url.starts_with("https://")) throw std::runtime_error("--ranking-url takes an https:// address, not " + url);
    // Adds a missing final slash, so that both ways of writing the address come out the same.
    if (!url.ends_with('/')) url += '/';
}

}  // namespace

std::optional<HostOptions> ParseCommandLine(int argc, const char* const* argv) {
    HostOptions options{.bundleFolder = DefaultBundleFolder()};
    Settings& settings = options.settings;
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);

    CLI::App app(settings.productName + ": hold the shrine against the monsters.", "kabbit");
    app.set_version_flag("--version", settings.productName + " " KABBIT_VERSION);
    app.add_option("--bundle", options.bundleFolder, "Folder of the pictures, sounds and tables")->type_name("DIR");
    app.add_option("--save-dir", options.dataFolder, "Where to save (default: kabbit in the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--size", size, "Size of the window (default: " + size + ")")->type_name("WxH");
    app.add_option("--ranking-url", settings.rankingUrl, "Root of a ranking server (default: none, nothing is sent)")
        ->type_name("URL");
    try {
        // The options were bound to variables by reference, and parsing writes into them. Those
        // not given keep their defaults.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for help and version. It is a kind of ParseError, so its handler
        // has to come first. This call prints the text and doesn't end the process.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (try --help)");
    }

    ApplySize(size, options);
    CheckRankingUrl(settings.rankingUrl);
    if (!std::filesystem::is_directory(options.bundleFolder + "/Data")) {
        throw std::runtime_error("no bundle in " + options.bundleFolder);
    }
    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
    settings.language = UserLanguage();
    return options;
}

}  // namespace kabbit::platform
