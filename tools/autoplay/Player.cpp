/*
 * Drives the game frame by frame and turns trouble into exceptions. Both kinds of wait come down
 * to Step, which refuses to go on after a quit, runs a frame and then looks in the transcript for
 * a logged exception. A log listener fills the transcript, and the virtual clock measures the
 * waits.
 */
#include "tools/autoplay/Player.h"

#include "engine/core/Loop.h"
#include "engine/core/Strings.h"

#include <cstdlib>
#include <mutex>

namespace Autoplay {

namespace {

// A wait runs at full speed first. Then it gives the real clock a chance, for what nothing has announced with a hold.
constexpr auto PatienceAtFullSpeed = 120s;
constexpr auto PatienceAtRealSpeed = 30s;

std::uint64_t Seed() {
    const char* seed = std::getenv("AUTOPLAY_SEED");
    // getenv gives null when the variable is unset. Without a number the seed is 1, so plain runs
    // share it.
    return Engine::ParseNumber<std::uint64_t>(seed ? seed : "").value_or(1);
}

} // namespace

/// The recent log.
class Player::Transcript {
public:
    void Add(const Engine::LogLine& line) {
        const std::lock_guard lock(_mutex);
        if (_text.size() > Longest) {
            // Past 524288 characters the oldest 262144 go, so a search covers only recent lines.
            // The first exception is kept apart and outlives this.
            _text.erase(0, Longest / 2);
        }
        _text.append(line.text).append("\n");
        if (line.type == Engine::LogType::Exception && !_firstException) {
            _firstException = line.text;
        }
    }

    bool Contains(std::string_view text) {
        const std::lock_guard lock(_mutex);
        return Engine::Contains(_text, text);
    }

    std::optional<std::string> FirstException() {
        const std::lock_guard lock(_mutex);
        return _firstException;
    }

private:
    static constexpr std::size_t Longest = 1 << 19;

    std::mutex _mutex;
    std::string _text;
    std::optional<std::string> _firstException;
};

// Members are initialised in the order of the class, so the listener is in place before the game
// is built and catches what its start logs.
Player::Player(const App::Options& options)
    : _transcript(std::make_shared<Transcript>()),
      _logListener(Engine::Log::AddListener(std::bind_front(&Transcript::Add, _transcript))),
      _clock(std::make_shared<Engine::VirtualClock>(Engine::SystemClock().UtcNow())),
      _game(options, _clock, Seed()) {
    if (options.window) {
        _realSpeed.emplace();
    }
}

Player::~Player() {
    // Done before the members go, so what the game logs while being destroyed is not recorded.
    Engine::Log::RemoveListener(_logListener);
}

void Player::Step() {
    if (Engine::Loop::Get().IsQuitRequested()) {
        throw std::runtime_error("the game has quit");
    }
    _game.Step();
    // The first exception is never cleared: unless exceptions are allowed, each later step throws
    // it again.
    if (const auto exception = _transcript->FirstException(); exception && !_allowExceptions) {
        throw std::runtime_error(*exception);
    }
}

void Player::RunFor(Engine::Seconds span) {
    for (const Engine::Seconds end = _clock->Monotonic() + span; _clock->Monotonic() < end;) {
        Step();
    }
}

void Player::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    std::optional<Engine::RealTimeHold> realSpeed;
    for (const Engine::Seconds start = _clock->Monotonic(); !condition(); Step()) {
        const Engine::Seconds waited = _clock->Monotonic() - start;
        if (waited > PatienceAtFullSpeed + PatienceAtRealSpeed) {
            throw std::runtime_error(fmt::format("no {}", what));
        }
        // The hold is taken once, after 120 s, and lasts until this method returns or throws. Past
        // 150 s the wait fails.
        if (waited > PatienceAtFullSpeed && !realSpeed) {
            realSpeed.emplace();
        }
    }
}

bool Player::HasLogged(std::string_view text) const {
    return _transcript->Contains(text);
}

} // namespace Autoplay
