/*
 * Plays a script against the game and reports a failure with a screenshot. The script is read and
 * checked first, then a write fault is laid if the environment asks for one. Only then is the game
 * built, so its starting writes count too.
 */
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "tools/autoplay/Script.h"
#include "tools/autoplay/WriteFault.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

/// Says where it is, or why there is none.
std::string LeaveScreenshot() {
    // An error here becomes text, so that it cannot replace the failure being reported.
    try {
        const std::filesystem::path file = Engine::Folders::Persistent() / "failure.png";
        Engine::Screen::SavePng(file);
        return "see " + file.string();
    } catch (const std::exception& error) {
        return fmt::format("no screenshot: {}", error.what());
    }
}

int Play(int argc, char** argv) {
    if (const auto options = App::ParseCommandLine(App::Program::Autoplay, argc, argv)) {
        const Autoplay::Script script(Engine::Files::ReadOrThrow(options->script), options->script.string());
        if (const char* fault = std::getenv("AUTOPLAY_WRITE_FAULT")) {
            Autoplay::LayWriteFault(options->dataFolder, fault);
        }
        Autoplay::Player player(*options);
        // Failures are caught while the player still exists, so the screenshot can show the game
        // as it failed.
        try {
            script.Play(player);
        } catch (const std::exception&) {
            const std::string failure = Engine::DescribeException(std::current_exception());
            throw std::runtime_error(fmt::format("{} ({})", failure, LeaveScreenshot()));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, Play);
}
