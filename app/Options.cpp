/*
 * Turns the command line into Options. CLI11 writes the values straight into the local options
 * while it parses, and a data folder is worked out afterwards if none was named. A request for
 * help or the version ends in an empty result, while other parse errors pass to the caller as
 * exceptions.
 */
#include "app/Options.h"

#include "app/Game.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace App {

namespace {

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "lomberry2".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "lomberry2";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/lomberry2";
    }
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

} // namespace

std::optional<Options> ParseCommandLine(Program program, int argc, char** argv) {
    // The game starts with a window, autoplay without one unless --window turns it on.
    Options options{.window = program == Program::Game};
    CLI::App line(program == Program::Game ? "Lomberry 2: save the hero by tapping the right choice."
                                           : "Lomberry 2, played by a script.");
    line.set_version_flag("--version", Game::Info().name + " " + Game::Info().version);
    line.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: the XDG data folder)")
        ->type_name("DIR");
    line.add_option("--settings", options.settingsFile, "Hosts, keys and more (default: run a local server)")
        ->type_name("FILE");
    line.add_flag("--offline", options.offline, "Behave as a device with no network");
    line.add_flag("--verbose", options.verbose, "Show the whole log on the console, not only warnings and errors");
    if (program == Program::Autoplay) {
        line.add_flag("--window", options.window, "Show the play in a window, at real speed");
        line.add_option("SCRIPT", options.script, "The steps, one a line; see docs/autoplay.md")->required();
    }
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the text that was asked for; the empty result then tells the caller to stop
        // without an error.
        line.exit(request);
        return std::nullopt;
    }
    // Left until after the parse, so that --help and a given --data-dir work even when neither
    // variable is set.
    if (options.dataFolder.empty()) {
        options.dataFolder = DefaultDataFolder();
    }
    return options;
}

} // namespace App
