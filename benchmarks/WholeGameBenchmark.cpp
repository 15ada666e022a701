// The goals of the whole program: start-up, loading a level, and memory. Without a display, windows are SDL's dummies.

#include "app/Game.h"
#include "benchmarks/Goal.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "game/core/MainMessageBus.h"
#include "game/level/flow/LevelScene.h"
#include "tests/support/TempFolder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

namespace Benchmarks {

using namespace Engine;

namespace {

// The large start value gives way to the first real time in StartUp's std::min, as the zero does
// in CostOf's std::max.
struct Cost {
    double seconds = 1e9;
    double peakKilobytes = 0;
};

// The kernel's own high-water mark of resident memory, in kilobytes. The 6 skips "VmHWM:", and
// strtod passes over the blanks and stops at the unit, so "VmHWM:  51200 kB" gives 51200. A
// process that is gone gives 0, which leaves the caller's maximum alone.
double PeakKilobytesOf(pid_t process) {
    const std::string status = Files::Read(fmt::format("/proc/{}/status", process)).value_or("");
    const std::size_t line = status.find("VmHWM:");
    return line == std::string::npos ? 0 : std::strtod(status.c_str() + line + 6, nullptr);
}

/// Runs a program of this build, which must end by killing itself: that leaves its shutdown out of the measure.
Cost CostOf(std::vector<std::string> command) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        // The 0 keeps a driver that the environment already names. The child gets the setting
        // through environ.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    command[0] = Folders::Installation() / "bin" / command[0];
    // These point into the strings of the command, which must stay unchanged until the spawn. The
    // null marks the end of the list.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    Cost cost;
    const Seconds start = SystemClock().Monotonic();
    pid_t process = 0;
    int status = 0;
    if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0) {
        // WNOHANG gives 0 while the child runs, which leaves room to read its memory, since /proc
        // has no figure once it has died. Only growth after the last reading is missed.
        for (; waitpid(process, &status, WNOHANG) == 0; std::this_thread::sleep_for(200us)) {
            cost.peakKilobytes = std::max(cost.peakKilobytes, PeakKilobytesOf(process));
        }
    }
    // A failed spawn ends here too: status is still 0, which reads as a normal exit.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error(command[0] + " did not run to its end");
    }
    cost.seconds = (SystemClock().Monotonic() - start).count();
    return cost;
}

Cost CostOfBareProgram() {
    return CostOf({"baresdl", Folders::Packed() / "fonts/Comfortaa-Bold.ttf"});
}

Cost CostOfPlaying(const Testing::TempFolder& folder, const std::string& script, bool window) {
    // The script closes with "kill" because CostOf accepts no end but SIGKILL.
    Files::Replace(folder / "script", script + "\nkill\n");
    std::vector<std::string> command = {"autoplay", "--offline", "--data-dir", folder / "data", folder / "script"};
    if (window) {
        command.emplace_back("--window");
    }
    return CostOf(command);
}

double StartUp() {
    const Testing::TempFolder folder;
    Cost game;
    Cost bare;
    // The two programs take turns, so that a busy spell of the machine hits both, and the fastest
    // of nine rounds counts as the least disturbed.
    for (int round = 0; round < 9; ++round) {
        game.seconds = std::min(game.seconds, CostOfPlaying(folder, "wait scene StartScene", true).seconds);
        bare.seconds = std::min(bare.seconds, CostOfBareProgram().seconds);
    }
    return game.seconds / bare.seconds;
}

double PeakMemory() {
    return CostOfPlaying({}, "win\nreach PopupWin/Exit\nwait scene LobbyScene\nsleep 2", true).peakKilobytes /
           CostOfBareProgram().peakKilobytes;
}

// The goal divides the peak of 200 plays by that of 20. A figure near 1 means that the 180 further
// plays kept hardly any memory; 1.05 allows five per cent.
double PeakAfterPlays(int plays) {
    const Testing::TempFolder folder;
    // The screenshots make it draw, and so fill its caches.
    std::string script = "screen 135 240\nwin\nnext\n";
    for (int play = 0; play < plays; ++play) {
        script += fmt::format("win\nscreenshot {}\nagain\n", (folder / "win.png").string());
    }
    return CostOfPlaying(folder, script, false).peakKilobytes;
}

/// The game's own waits take no time on the virtual clock, so what remains is work, up to the level's first picture.
double FramesToLoadALevel() {
    const Testing::TempFolder folder;
    App::Game game({.dataFolder = folder.Path(), .offline = true, .window = false},
                   std::make_shared<VirtualClock>(SystemClock().UtcNow()));
    Prefs::SetInt("live_lastOpenedLevel", 3);
    // Goes on until the lobby is there and five seconds have passed on the game's clock, whichever
    // comes last.
    while (!Scenes::IsLoaded("LobbyScene") || Time::Real() < 5s) {
        game.Step();
    }
    // Painting the lobby now keeps its drawing out of the measure.
    Screen::Paint();

    // Real time, since the game itself runs on the virtual clock.
    const Seconds start = SystemClock().Monotonic();
    Tamberlo::Game::Bus().OnLevelSelected.Send(3);
    while (!Tamberlo::Game::FindLevelScene()) {
        game.Step();
    }
    game.Step();
    Screen::Paint();
    // Seconds become frames at 60 a second: 0.1 s gives 6, within the goal of 10.
    return (SystemClock().Monotonic() - start).count() * 60;
}

const GoalTable Goals = {
    {"start to the first frame / bare SDL program", 2, StartUp},
    {"loading a cached level, in frames", 10, FramesToLoadALevel},
    {"peak memory / bare SDL program", 2, PeakMemory},
    {"peak memory after 200 level plays / after 20", 1.05, [] { return PeakAfterPlays(200) / PeakAfterPlays(20); }},
};

} // namespace

} // namespace Benchmarks
