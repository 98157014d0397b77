/*
 * Offers the play tests as subcommands that fill one shared DriverOptions and do their work in
 * callbacks. CLI11 calls these during the parse, so CLI11_PARSE is where a test runs, and
 * everything the callbacks hold by reference must live until it is over. What a test throws isn't
 * a parse error, so it passes through the macro to main, which prints it and returns failure.
 */
#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>

#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/ScratchFolder.h"
#include "playtest/Script.h"
#include "playtest/Tour.h"
#include "playtest/campaign/Campaign.h"

namespace kabbit::playtest {
namespace {

// The keys are the names that --lang accepts and that the tour passes on. Being sorted, they also
// set the order of the tour: en, ja, zh.
const std::map<std::string, platform::SystemLanguage> LANGUAGES{{"ja", platform::SystemLanguage::Japanese},
                                                                {"en", platform::SystemLanguage::English},
                                                                {"zh", platform::SystemLanguage::TraditionalChinese}};

void AddGameOptions(CLI::App& command, DriverOptions& options) {
    // IsMember has turned down other names before this is called, so at() finds its key.
    const auto setLanguage = [&options](const std::string& name) { options.language = LANGUAGES.at(name); };

    command.add_option("--save-dir", options.dataFolder, "Where to save (default: a new folder, removed afterwards)")
        ->type_name("DIR");
    command.add_option("--bundle", options.bundleFolder, "Folder of the pictures, sounds and tables")->type_name("DIR");
    command.add_option("--seed", options.seed, "Seed of the game's random numbers")->capture_default_str();
    command.add_option_function<std::string>("--lang", setLanguage, "Display language")
        ->check(CLI::IsMember(LANGUAGES));
    command.add_flag("--log", options.echoLog, "Print the game's log");
}

void RunScript(const std::string& file, const DriverOptions& options) {
    // Read before the driver exists, so a wrong path is reported without starting the game.
    const auto text = platform::ReadWholeFile(file);
    if (!text) throw std::runtime_error("there is no file " + file);
    const Script script(file, AsText(*text));
    Driver driver(options);
    script.Run(driver);
}

void AddMonkeyCommand(CLI::App& app, DriverOptions& options) {
    // Static because the callback runs after this function has returned.
    static int frames = 20000;
    CLI::App& monkey = *app.add_subcommand("monkey", "Play at random and list the screens reached; fail on any error");
    monkey.add_option("--frames", frames, "Half of them on a well-advanced save")->capture_default_str();
    AddGameOptions(monkey, options);
    monkey.callback([&options] {
        for (const auto& [screen, count] : RunMonkey(options, frames)) {
            std::printf("%-16s %8d frames\n", screen.c_str(), count);
        }
    });
}

int Run(int argc, char* argv[]) {
    // Declared first, so it is removed last. It is the default that --save-dir replaces.
    const ScratchFolder saves;
    DriverOptions options;
    options.dataFolder = saves.Path();

    CLI::App app("Plays the whole game without a window.", "kabbit-playtest");
    app.require_subcommand(1);

    std::string file;
    CLI::App& script = *app.add_subcommand("script", "Run a script; fail on a missed expectation or a caught error");
    script.add_option("FILE", file, "The script")->required();
    script.footer(Script::Reference());
    AddGameOptions(script, options);
    script.callback([&] { RunScript(file, options); });

    std::string folder;
    CLI::App& tour = *app.add_subcommand("tour", "Visit every screen by touch and save a picture of each");
    tour.add_option("--out", folder, "Where to write SCREEN-LANGUAGE.png")->type_name("DIR")->required();
    tour.footer("Runs in all three languages unless one is given. Fails on a text that was left in Japanese.");
    AddGameOptions(tour, options);
    // Each language below starts on a new folder of its own, so the shared option would have no
    // effect here.
    tour.remove_option(tour.get_option("--save-dir"));
    tour.callback([&] {
        for (const auto& [name, language] : LANGUAGES) {
            // Without --lang this compares the language with itself and skips nothing. With "en"
            // only that round goes through.
            if (options.language.value_or(language) != language) continue;
            // Stands before the driver, so that the game is shut down by the time the folder is
            // removed.
            const ScratchFolder newSave;
            DriverOptions game = options;
            game.dataFolder = newSave.Path();
            game.language = language;
            Driver driver(game);
            RunTour(driver, folder, name);
        }
    });

    bool noUpgrades = false;
    CLI::App& campaign = *app.add_subcommand("campaign", "Play from an empty save to the last boss, by touches only");
    campaign.add_flag("--no-upgrades", noUpgrades, "Gain nothing at home but the speed button");
    campaign.footer("Prints a line for each stage part, and fails unless all are cleared.");
    AddGameOptions(campaign, options);
    campaign.callback([&] {
        Driver driver(options);
        Campaign(driver, !noUpgrades, stdout).Play();
    });

    AddMonkeyCommand(app, options);

    // For --help or bad arguments the macro leaves Run with the exit code that CLI11 gives.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kabbit::playtest

int main(int argc, char* argv[]) {
    // An exception that nobody catches may end the process without unwinding, and then the scratch
    // folders would stay behind.
    try {
        return kabbit::playtest::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kabbit-playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
