/*
 * Starts the engine, drives its frames and shuts it down. The constructor fills the global state
 * in order of need: clock and folders first, then the settings, the prefs and the world. Step then
 * runs one frame at a time, or just posted calls and input while the loop is paused. The
 * destructor stops the parts while the globals still exist, and Cleanup destroys those afterwards.
 */
#include "engine/Application.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/ThreadPool.h"
#include "engine/scene/World.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"

#include <atomic>
#include <csignal>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

// All that the signal handler touches, since little else is allowed there. Step turns it into a
// quit.
std::atomic<bool> signalled = false;

} // namespace

Application::Application(ApplicationOptions options)
    : _folderLock(options.dataFolder), _clock(std::move(options.clock)) {
    // The engine's own state comes first, so that it is the last to go.
    DestroyGlobals();
    if (_clock) {
        Time::UseClock(*_clock);
    }
    if (options.seed) {
        Random::Seed(*options.seed);
    }
    Global<AppInfo>() = std::move(options.info);
    Folders::Use(options.dataFolder, options.packedFolder);
    Device::SetReachability(options.offline ? Reachability::NotReachable : Reachability::ReachableViaLocalAreaNetwork);
    MainThread::RunPosted();
    Global<Scheduler>();

    // A start that cannot go on must leave the last run's log as it was, so the lines are kept until the first frame.
    Log::KeepForFile();
    for (const auto& file : Files::List(Folders::Packed() / "settings")) {
        Settings::OverlayFile(file);
    }
    if (options.settings) {
        options.settings();
    }
    try {
        Prefs::Open(Folders::Persistent() / "prefs.db");
    } catch (const DatabaseError& error) {
        // Only a full disk gets the plainer message; other database errors pass through unchanged.
        if (!error.IsDiskFull()) {
            throw;
        }
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                options.dataFolder.string() + ": cannot write to the data folder");
    }
    World::Get();
}

Application::~Application() {
    Loop::Get().Quit();
    Loop::Get().Quitting.RaiseGuarded();
    // Keeps what the Quitting handlers wrote, before the teardown starts. The second save picks up
    // what the world, the scheduler or the pool's last tasks wrote after that.
    Prefs::Save();
    World::Get().Clear();
    Global<Scheduler>().StopAll();
    ThreadPool::Join();
    Prefs::Save();
}

// Runs after the destructor's body but before _clock and _folderLock go, as members die in reverse
// order. The globals thus end while their clock exists and the folder is still claimed, and the
// log closes after them.
Application::Cleanup::~Cleanup() {
    DestroyGlobals();
    Log::CloseFile();
}

void Application::Step() {
    if (!std::exchange(_logOpen, true)) {
        Log::OpenFile(Folders::Persistent() / "log.txt");
    }
    Time::WaitForFrame();
    Loop& loop = Loop::Get();
    if (signalled) {
        loop.Quit();
    }
    if (loop.IsPaused()) {
        MainThread::RunPosted();
        loop.Input.RaiseGuarded();
    } else {
        RunFrame();
    }
}

void Application::QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { signalled = true; });
    }
}

void Application::RunFrame() {
    Loop& loop = Loop::Get();
    World& world = World::Get();

    Time::BeginFrame();
    MainThread::RunPosted();
    loop.Input.RaiseGuarded();
    world.RunSceneOperations();
    world.RunFirstFrames();
    // Catches up in whole steps and carries the rest over. With a step of 20 ms, a game time of 50
    // ms runs two steps, and the last 10 ms wait for a later frame.
    for (; _fixedTime + Time::FixedStep <= Time::Game(); _fixedTime += Time::FixedStep) {
        world.RunStep(&Component::FixedUpdate);
    }
    world.RunStep(&Component::Update);
    loop.Update.RaiseGuarded();
    Global<Scheduler>().Resume();
    // Asked again for what Update or the scheduler has added since the first call, ahead of
    // LateUpdate.
    world.RunFirstFrames();
    world.RunStep(&Component::LateUpdate);
    loop.LateUpdate.RaiseGuarded();
    world.RunDestruction();
    loop.BeforeRender.RaiseGuarded();
    loop.Render.RaiseGuarded();
    loop.Systems.RaiseGuarded();
}

} // namespace Engine
