/*
 * Writes tracker calls as JSON lines, either straight to the tracker's log or, while held, to a
 * queue that Release moves over.
 */
#include "platform/desktop/TrackerLog.h"

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/storage/LineLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {

TrackerLog::TrackerLog(std::string_view tracker)
    : _path(Engine::Folders::Persistent() / "analytics" / fmt::format("{}.jsonl", tracker)),
      _queuePath(Engine::Folders::Persistent() / "desktop" / fmt::format("{}.queue.jsonl", tracker)) {}

void TrackerLog::Write(std::string_view call, const Engine::Json& details) const {
    Engine::Json line{{"time", Engine::Time::UnixSeconds()}, {"call", call}};
    // The `{}` that DesktopSocial::ActivateApp passes is null, not an object, and update would
    // throw on it.
    if (details.is_object()) {
        line.update(details);
    }
    Engine::LineLog::Append(_held ? _queuePath : _path, Engine::ToText(line) + '\n', LargestFile);
}

void TrackerLog::Release() {
    _held = false;
    // The queue is removed only after its lines were appended; otherwise it stays for a later
    // Release.
    if (const auto queued = Engine::Files::Read(_queuePath);
        queued && Engine::LineLog::Append(_path, *queued, LargestFile)) {
        Engine::Files::Remove(_queuePath);
    }
}

} // namespace Platform
