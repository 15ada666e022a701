#pragma once

#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Keeps the lines that any thread logs while it exists.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Engine::LogLine> Lines() const;

    /// The texts of the errors and exceptions.
    std::vector<std::string> Errors() const;

    int Count(std::string_view part) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    struct State;
    std::shared_ptr<State> _state;
    int _listener;
};

} // namespace Testing
