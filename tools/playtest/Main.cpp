#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>

#include "playtest/Driver.h"
#include "playtest/ScratchFolder.h"
#include "playtest/Script.h"

namespace kabbit::playtest {
namespace {

void AddGameOptions(CLI::App& command, DriverOptions& options) {
    static const std::map<std::string, platform::SystemLanguage> languages{
        {"ja", platform::SystemLanguage::Japanese},
        {"en", platform::SystemLanguage::English},
        {"zh", platform::SystemLanguage::TraditionalChinese}};
    const auto setLanguage = [&options](const std::string& name) { options.language = languages.at(name); };

    command.add_option("--save-dir", options.dataFolder, "Where to save (default: a new folder, removed afterwards)")
        ->type_name("DIR");
    command.add_option("--bundle", options.bundleFolder, "Folder of the pictures, sounds and tables")->type_name("DIR");
    command.add_option("--seed", options.seed, "Seed of the game's random numbers")->capture_default_str();
    command.add_option_function<std::string>("--lang", setLanguage, "Display language")
        ->check(CLI::IsMember(languages));
    command.add_flag("--log", options.echoLog, "Print the game's log");
}

void RunScript(const std::string& file, const DriverOptions& options) {
    const auto text = platform::ReadWholeFile(file);
    if (!text) throw std::runtime_error("there is no file " + file);
    const Script script(file, AsText(*text));
    Driver driver(options);
    script.Run(driver);
}

int Run(int argc, char* argv[]) {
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

    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kabbit::playtest

int main(int argc, char* argv[]) {
    try {
        return kabbit::playtest::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kabbit-playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
