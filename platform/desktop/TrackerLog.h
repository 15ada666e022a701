#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Platform {

/// Where a desktop tracker puts what it is given, in place of a server: analytics/<tracker>.jsonl in the data folder.
/// It never throws; a line that cannot be written is lost.
class TrackerLog {
public:
    /// A file that outgrows this loses its older half.
    static constexpr std::size_t LargestFile = 2 << 20;

    explicit TrackerLog(std::string_view tracker);

    /// Appends a line with the time, the name of the call and the members of `details`.
    void Write(std::string_view call, const Engine::Json& details) const;

    /// From now on lines wait in desktop/<tracker>.queue.jsonl, as they do on a device that has not sent them yet.
    void Hold() { _held = true; }
    /// Delivers the lines that wait, also those of an earlier run.
    void Release();
    bool IsHeld() const { return _held; }

private:
    std::filesystem::path _path;
    std::filesystem::path _queuePath;
    bool _held = false;
};

} // namespace Platform
