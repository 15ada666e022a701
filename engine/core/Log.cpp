/*
 * Sends each written line to the console, then to the open file or a list kept until one opens,
 * then to listeners, and on the main thread to an event as well. One mutex guards these shared
 * outputs and is let go before listeners and event handlers run. Lines reach a file only after
 * OpenFile, and KeepForFile has to come before it for earlier lines to be saved.
 */
#include "engine/core/Log.h"

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/MainThread.h"
#include "engine/storage/WriteGate.h"

#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

namespace {

// 4 MiB; past that the file is rotated, and one older file is kept beside it.
constexpr std::size_t LargestFile = 4 << 20;
// Lines beyond this are not kept, so the earliest ones survive.
constexpr std::size_t MostKeptLines = 1000;

using Listeners = std::map<int, std::function<void(const LogLine&)>>;

// Not a Global: the log is there before the application, and after it.
struct Outputs {
    struct KeptLine {
        spdlog::log_clock::time_point time;
        spdlog::level::level_enum level;
        std::string text;
    };

    Outputs() { console.set_pattern("%^%v%$"); }

    std::mutex mutex;
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::unique_ptr<spdlog::logger> file;
    std::filesystem::path filePath;
    // Empty optional: nothing is kept. An engaged one, even with no lines yet, means that lines
    // wait for a file.
    std::optional<std::vector<KeptLine>> kept;
    Listeners listeners;
    int lastListenerId = 0;
    std::map<LogType, bool> stackTraces{{LogType::Error, true}, {LogType::Exception, true}};
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

struct MainThreadLog {
    Event<const LogLine&> lines;
    bool raising = false;
};

// Error, Assert and Exception all become err, so a quiet console hides LogType::Log alone.
spdlog::level::level_enum LevelOf(LogType type) {
    switch (type) {
    case LogType::Log: return spdlog::level::info;
    case LogType::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

std::string CaptureStackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // The names come as one malloc'd block, so freeing the array frees the strings too.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
    return names ? fmt::format("{}\n", fmt::join(names.get(), names.get() + count, "\n")) : "";
}

} // namespace

// Joins the messages from the outermost inwards: "load failed" with "disk full" nested in it gives
// "load failed: disk full". The pointer must not be null, since it is rethrown to learn its type.
std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&known);
        if (nested && nested->nested_ptr()) {
            return fmt::format("{}: {}", known.what(), DescribeException(nested->nested_ptr()));
        }
        return known.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::Write(LogType type, std::string_view text) {
    // Built before the lock is taken: HasStackTraces locks the same mutex, which is not recursive.
    const LogLine line{std::string(text), HasStackTraces(type) ? CaptureStackTrace() : "", type};

    Outputs& outputs = GetOutputs();
    std::unique_lock lock(outputs.mutex);
    outputs.console.log(LevelOf(type), text);
    if (outputs.file && WriteGate::Allows(outputs.filePath)) {
        outputs.file->log(LevelOf(type), text);
    } else if (outputs.kept && outputs.kept->size() < MostKeptLines) {
        outputs.kept->push_back({spdlog::log_clock::now(), LevelOf(type), std::string(text)});
    }
    // Copied so that listeners run unlocked and may themselves log, add or remove listeners
    // without a deadlock.
    const Listeners listeners = outputs.listeners;
    lock.unlock();

    for (const auto& [id, listener] : listeners) {
        listener(line);
    }
    if (MainThread::IsCurrent()) {
        // A handler that logs comes back here with the flag set and skips the event, which ends
        // the recursion; its line still reaches the other outputs. Only the main thread touches
        // the flag, so it needs no lock.
        if (MainThreadLog& log = Global<MainThreadLog>(); !std::exchange(log.raising, true)) {
            log.lines.RaiseGuarded(line);
            log.raising = false;
        }
    }
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogType::Exception, "Exception: " + DescribeException(error));
}

Event<const LogLine&>& Log::MainThreadLines() {
    return Global<MainThreadLog>().lines;
}

int Log::AddListener(std::function<void(const LogLine&)> listener) {
    Outputs& outputs = GetOutputs();
    const std::lock_guard lock(outputs.mutex);
    // Ids start at 1 and are not reused, and the map calls listeners in the order they were added.
    outputs.listeners[++outputs.lastListenerId] = std::move(listener);
    return outputs.lastListenerId;
}

void Log::RemoveListener(int id) {
    Listeners::node_type removed; // Destroyed after the lock is released, since that may log.
    const std::lock_guard lock(GetOutputs().mutex);
    removed = GetOutputs().listeners.extract(id);
}

bool Log::HasStackTraces(LogType type) {
    const std::lock_guard lock(GetOutputs().mutex);
    // A type without an entry gets one here, set to false, so even this look-up needs the lock.
    return GetOutputs().stackTraces[type];
}

void Log::SetStackTraces(LogType type, bool enabled) {
    const std::lock_guard lock(GetOutputs().mutex);
    GetOutputs().stackTraces[type] = enabled;
}

void Log::SetVerboseConsole(bool verbose) {
    GetOutputs().console.set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

void Log::KeepForFile() {
    const std::lock_guard lock(GetOutputs().mutex);
    GetOutputs().kept.emplace();
}

void Log::OpenFile(const std::filesystem::path& path) {
    Outputs& outputs = GetOutputs();
    std::unique_ptr<spdlog::logger> file;
    try {
        file = std::make_unique<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), LargestFile, 1, true));
    } catch (const spdlog::spdlog_ex& error) {
        {
            const std::lock_guard lock(outputs.mutex);
            // Dropped in a scope of its own, because Warning below takes the mutex again.
            outputs.kept.reset();
        }
        Warning("[Log] No log file: {}", error.what());
        return;
    }
    file->set_pattern("%T.%e %L %v");
    file->flush_on(spdlog::level::info);
    file->set_error_handler([](const std::string&) {}); // A full disk must not flood the console.

    const std::lock_guard lock(outputs.mutex);
    if (outputs.kept) {
        for (const Outputs::KeptLine& line : *outputs.kept) {
            if (WriteGate::Allows(path)) {
                // Passes the time at which the line was first written, not the present one.
                file->log(line.time, {}, line.level, line.text);
            }
        }
        outputs.kept.reset();
    }
    // Set under the same lock as the replay above, so no newer line can get in ahead of the kept
    // ones.
    outputs.file = std::move(file);
    outputs.filePath = path;
}

void Log::CloseFile() {
    const std::lock_guard lock(GetOutputs().mutex);
    GetOutputs().file.reset();
    GetOutputs().kept.reset();
}

} // namespace Engine
