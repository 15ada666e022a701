#pragma once

#include <filesystem>
#include <optional>

namespace App {

/// What the command line says.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile; ///< Empty to run the local server in this process.
    bool offline = false;
    bool verbose = false;
    bool window = true;
    std::filesystem::path script; ///< For autoplay.
};

enum class Program { Game, Autoplay };

/// Gives none after answering --help or --version, and throws on a line it does not understand.
std::optional<Options> ParseCommandLine(Program program, int argc, char** argv);

} // namespace App
