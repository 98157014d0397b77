/*
 * Reads the command line and runs one of two jobs. "pack" hands the chosen parts to PackPart one
 * by one, and "preview" writes contact sheets and prints their paths. Errors from either job end
 * in the handler at the bottom, which prints the message and returns 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "pack/Bundle.h"

int main(int argc, char** argv) try {
    using namespace kabbit::pack;

    CLI::App app("Turns the text sources under content/ into the game's bundle.", "kabbit-pack");
    // Exactly one subcommand must be given. Fallthrough lets --content also stand after the
    // subcommand's name; subcommands inherit the setting when they are added, so it has to come
    // first.
    app.require_subcommand(1)->fallthrough();
    std::string content = "content";
    app.add_option("--content", content, "The sources")->capture_default_str();

    std::string out;
    std::vector<std::string> parts;
    CLI::App* pack = app.add_subcommand("pack", "Write the bundle, or some folders of it");
    pack->add_option("folders", parts, "The folders to pack; all when none is named")
        ->check(CLI::IsMember(BundleParts()));
    pack->add_option("--out", out, "The bundle's directory")->required();

    std::string folder;
    PreviewOptions options;
    CLI::App* preview = app.add_subcommand("preview", "Write enlarged contact sheets of an art folder");
    preview->add_option("folder", folder, "The folder to show")->required()->check(CLI::IsMember(BundleParts()));
    preview->add_option("--only", options.only,
                        "Patterns for motions, images or source files, like 'BAT_*' or sea.art");
    preview->add_option("--scale", options.scale, "The enlargement")->check(CLI::Range(1, 16))->capture_default_str();
    preview->add_flag("--first", options.firstFrames, "Show only the first frame of each figure or motion");
    // Both subcommands can share this variable because a run accepts just one of them.
    preview->add_option("--out", out, "The PNG file")->required();

    // The macro returns from main itself on a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);
    if (*preview) {
        for (const Path& page : WritePreview(folder, content, options, out)) std::cout << page.string() << '\n';
        return 0;
    }
    // The first part that throws ends the loop, and the parts written before it stay on disk.
    for (const std::string& part : parts.empty() ? BundleParts() : parts) PackPart(part, content, out);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
