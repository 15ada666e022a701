#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string_view>

namespace Platform {

/// Where a desktop tracker puts what it is given, in place of a server: analytics/<tracker>.jsonl in the data folder.
class TrackerLog {
public:
    explicit TrackerLog(std::string_view tracker);

    /// Appends a line with the time, the name of the call and the members of `details`.
    void Write(std::string_view call, const Engine::Json& details) const;

private:
    std::filesystem::path _path;
};

} // namespace Platform
