/*
 * Starts the engine application with limited settings, opens a window if one is wanted, and then
 * drives the frames. The constructor builds the application first and sets up the local server,
 * the window and the scenes on top of it. Run repeats Step until the engine loop is asked to quit,
 * and a failure that the loop has recorded leaves Step as an exception.
 */
#include "app/Game.h"

#include "app/SettingRanges.h"
#include "engine/core/Loop.h"
#include "engine/core/Settings.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Folders.h"
#include "platform/desktop/DesktopSdks.h"
#include "server/Server.h"

namespace App {

Game::Game(const Options& options, std::shared_ptr<Engine::Clock> clock, std::optional<std::uint64_t> seed)
    : _application({.info = Info(),
                    .dataFolder = options.dataFolder,
                    .clock = std::move(clock),
                    .seed = seed,
                    .offline = options.offline,
                    .settings = [&options] {
                        // The limits must stand before the overlay, so that the values of the
                        // named file are checked against them.
                        LimitSettings();
                        if (!options.settingsFile.empty()) {
                            Engine::Settings::OverlayFile(options.settingsFile);
                        }
                    }}) {
    Engine::Log::SetVerboseConsole(options.verbose);
    Engine::Application::QuitOnSignals();
    // A named settings file and offline play each rule out the local server.
    if (options.settingsFile.empty() && !options.offline) {
        StartLocalServer();
    }
    if (options.window) {
        _window.emplace(Info().name).SetIcon(Engine::Picture::Load("art/icon.svg"));
    }
    Begin();
}

// Defaulted here because the header only forward-declares LocalServer::Server, and deleting one
// through unique_ptr needs the full type.
Game::~Game() = default;

Engine::AppInfo Game::Info() {
    return {.name = "Lomberry 2", .identifier = "com.tamberlo.lomberry2", .version = LOMBERRY_VERSION};
}

void Game::Begin() {
    Platform::InstallDesktopSdks();
    Engine::Scenes::SetBuildList({"StartScene", "LobbyScene", "LevelCoreScene", "Main"});
    // Index 0 is the first name of the build list, StartScene, so the list has to be set before
    // this call.
    Engine::Scenes::LoadAsync(0);
}

void Game::Step() {
    _application.Step();
    if (const auto& failure = Engine::Loop::Get().Failure()) {
        throw std::runtime_error(*failure);
    }
}

void Game::Run() {
    while (!Engine::Loop::Get().IsQuitRequested()) {
        Step();
    }
}

void Game::StartLocalServer() {
    // An exception from the start or from reading the server's settings does not stop the game: it
    // is logged and the device counts as unreachable.
    try {
        _localServer = std::make_unique<LocalServer::Server>(
            LocalServer::ServerOptions{.dataFolder = Engine::Folders::Persistent() / "server"});
        Engine::Settings::OverlayFile(_localServer->GetSite().SettingsFile());
    } catch (const std::exception& error) {
        Engine::Log::Error("[App] Playing offline, since the local server did not start: {}", error.what());
        Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    }
}

} // namespace App
