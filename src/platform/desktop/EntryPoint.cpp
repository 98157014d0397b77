/*
 * Turns the command line into options, runs the game on a desktop host and returns its exit code,
 * or prints an escaped standard exception to stderr.
 */
#include <cstdio>
#include <cstdlib>

#include "main/Main.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopHost.h"

int main(int argc, char* argv[]) {
    try {
        const auto options = kabbit::platform::ParseCommandLine(argc, argv);
        // No options means nothing is left to run, which counts as success.
        if (!options) return EXIT_SUCCESS;
        kabbit::platform::DesktopHost host(*options);
        return host.Run(std::make_unique<kabbit::Main>());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kabbit: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
