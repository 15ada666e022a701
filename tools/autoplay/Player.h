#pragma once

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/RealTimeHold.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Autoplay {

/// Runs the real game on a virtual clock, on behalf of a script's steps. Whatever goes wrong throws, and so does an
/// exception that the game logs.
class Player {
public:
    explicit Player(const App::Options& options);
    ~Player();

    void Step();

    /// Runs for a span of unscaled time.
    void RunFor(Engine::Seconds span);

    /// Runs until the condition holds, which is tested before each frame. Fails with "no <what>" when it never does.
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    /// Whether a line logged so far, by any thread, contains the text.
    bool HasLogged(std::string_view text) const;

    void AllowExceptions() { _allowExceptions = true; }
    Engine::VirtualClock& Clock() { return *_clock; }

private:
    class Transcript;

    std::shared_ptr<Transcript> _transcript;
    int _logListener;
    std::shared_ptr<Engine::VirtualClock> _clock;
    std::optional<Engine::RealTimeHold> _realSpeed;
    App::Game _game;
    bool _allowExceptions = false;
};

} // namespace Autoplay
