#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/Bundle.h"

int main(int argc, char** argv) try {
    using namespace kabbit::pack;

    CLI::App app("Turns the text sources under content/ into the game's bundle.", "kabbit-pack");
    app.require_subcommand(1)->fallthrough();
    std::string content = "content";
    app.add_option("--content", content, "The sources")->capture_default_str();

    std::string out;
    std::vector<std::string> parts;
    CLI::App* pack = app.add_subcommand("pack", "Write the bundle, or some folders of it");
    pack->add_option("folders", parts, "The folders to pack; all when none is named")
        ->check(CLI::IsMember(BundleParts()));
    pack->add_option("--out", out, "The bundle's directory")->required();

    CLI11_PARSE(app, argc, argv);
    for (const std::string& part : parts.empty() ? BundleParts() : parts) PackPart(part, content, out);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
