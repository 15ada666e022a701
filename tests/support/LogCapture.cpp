/*
 * Gathers log lines through a listener into a state guarded by a mutex, since lines may come from
 * any thread. The reading methods work on a copy taken under the lock, so logging may go on
 * meanwhile.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <mutex>

namespace Testing {

struct LogCapture::State {
    std::mutex mutex;
    std::vector<Engine::LogLine> lines;
};

// The listener holds its own share of the state, so the state lives as long as either the listener
// or the capture does.
LogCapture::LogCapture()
    : _state(std::make_shared<State>()), _listener(Engine::Log::AddListener([state = _state](const auto& line) {
          const std::lock_guard lock(state->mutex);
          state->lines.push_back(line);
      })) {}

LogCapture::~LogCapture() {
    Engine::Log::RemoveListener(_listener);
}

std::vector<Engine::LogLine> LogCapture::Lines() const {
    const std::lock_guard lock(_state->mutex);
    // The copy is made before the guard lets go of the mutex.
    return _state->lines;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const Engine::LogLine& line : Lines()) {
        if (line.type == Engine::LogType::Error || line.type == Engine::LogType::Exception) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

int LogCapture::Count(std::string_view part) const {
    // Counts lines, not occurrences: a line that has the part twice counts once.
    return static_cast<int>(
        std::ranges::count_if(Lines(), [part](const auto& line) { return Engine::Contains(line.text, part); }));
}

void LogCapture::Clear() {
    const std::lock_guard lock(_state->mutex);
    _state->lines.clear();
}

} // namespace Testing
