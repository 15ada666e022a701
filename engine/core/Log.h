#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

template <class... Args>
class Event;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogLine {
    std::string text;
    std::string stackTrace;
    LogType type = LogType::Log;
};

/// The message of an exception, followed by those of the exceptions nested in it.
std::string DescribeException(const std::exception_ptr& error);

/// The log: the console, a file, and whoever listens. For any thread.
namespace Log {

void Write(LogType type, std::string_view text);
void Exception(const std::exception_ptr& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs the work and logs an exception that escapes it. False when one did.
template <class F>
bool Guarded(F&& work) {
    try {
        std::forward<F>(work)();
        return true;
    } catch (...) {
        Exception(std::current_exception());
        return false;
    }
}

/// Raised for each line that the main thread writes, except those that its own handlers write.
Event<const LogLine&>& MainThreadLines();

/// A listener hears every line, on the thread that writes it. A line under way may still reach one that was just
/// removed, so it should own or weakly hold what it uses.
int AddListener(std::function<void(const LogLine&)> listener);
void RemoveListener(int id);

/// Whether lines of a type carry a stack trace. At the start, errors and exceptions do.
bool HasStackTraces(LogType type);
void SetStackTraces(LogType type, bool enabled);

/// Whether the console shows plain lines too, or only warnings and errors. The file gets all.
void SetVerboseConsole(bool verbose);

/// Keeps the lines written from now on for the file that OpenFile starts, so that a start can make sure that it can go
/// on before it turns the last run's log over.
void KeepForFile();

/// Starts a fresh log file, keeping the previous one beside it, and writes the kept lines into it first. A file that
/// cannot be written is done without.
void OpenFile(const std::filesystem::path& path);

/// Also forgets the kept lines.
void CloseFile();

} // namespace Log

} // namespace Engine
