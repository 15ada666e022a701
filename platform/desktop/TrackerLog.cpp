#include "platform/desktop/TrackerLog.h"

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {

TrackerLog::TrackerLog(std::string_view tracker)
    : _path(Engine::Folders::Persistent() / "analytics" / fmt::format("{}.jsonl", tracker)) {}

void TrackerLog::Write(std::string_view call, const Engine::Json& details) const {
    Engine::Json line{{"time", Engine::Time::UnixSeconds()}, {"call", call}};
    if (details.is_object()) {
        line.update(details);
    }
    Engine::Files::Append(_path, Engine::ToText(line) + '\n');
}

} // namespace Platform
