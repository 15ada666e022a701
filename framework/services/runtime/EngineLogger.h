#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Framework {

enum class LogLevel { Trace, Debug, Information, Warning, Error, Critical, None };

/// Writes "[time] [category] message" to the engine's log. A plain value, for any thread.
class EngineLogger {
public:
    explicit EngineLogger(std::string_view categoryName) : _scopeString(fmt::format("[{}]", categoryName)) {}

    static bool IsEnabled(LogLevel level) { return level < LogLevel::None; }

    /// An error that comes with an exception is written as that exception alone.
    void Log(LogLevel level, std::string_view message, const std::exception_ptr& exception = nullptr) const;

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Information(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Critical(fmt::format_string<Args...> format, Args&&... args) const {
        Log(LogLevel::Critical, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::string _scopeString;
};

/// Hands out category loggers. It holds nothing, so nothing needs releasing at quit.
class EngineLoggerFactory {
public:
    static const EngineLoggerFactory& Default();

    EngineLogger CreateLogger(std::string_view category) const { return EngineLogger(category); }
};

} // namespace Corvane::Framework
