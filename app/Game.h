#pragma once

#include "app/Options.h"
#include "engine/Application.h"
#include "engine/ui/Window.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace LocalServer {
class Server;
}

namespace App {

/// The whole program wired together, from start to quit. Its first frame opens the start scene.
class Game {
public:
    /// Without a clock and a seed it uses the device's. Throws an error fit to show when it cannot start.
    explicit Game(const Options& options, std::shared_ptr<Engine::Clock> clock = nullptr,
                  std::optional<std::uint64_t> seed = std::nullopt);
    ~Game();

    static Engine::AppInfo Info();

    /// Wires the layers into the running application and asks for the start scene. The constructor does this; it is
    /// public for tests that bring an application of their own.
    static void Begin();

    /// Runs one frame. Throws when the game cannot go on.
    void Step();

    /// Runs until the player or a signal ends it.
    void Run();

private:
    void StartLocalServer();

    std::unique_ptr<LocalServer::Server> _localServer; ///< Outlives the application, which says goodbye to it.
    Engine::Application _application;
    std::optional<Engine::Window> _window;
};

} // namespace App
