#include "platform/desktop/TrackerLog.h"

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

void DropOlderHalf(const std::filesystem::path& file) {
    if (const auto text = Engine::Files::Read(file)) {
        const std::size_t lineEnd =
            text->find('\n', text->size() - std::min(text->size(), TrackerLog::LargestFile / 2));
        Engine::Files::Replace(file, lineEnd == std::string::npos ? "" : std::string_view(*text).substr(lineEnd + 1));
    }
}

bool AppendLines(const std::filesystem::path& file, std::string_view lines) {
    if (!Engine::Files::Append(file, lines)) {
        return false;
    }
    std::error_code error;
    if (std::filesystem::file_size(file, error) > TrackerLog::LargestFile && !error) {
        DropOlderHalf(file);
    }
    return true;
}

} // namespace

TrackerLog::TrackerLog(std::string_view tracker)
    : _path(Engine::Folders::Persistent() / "analytics" / fmt::format("{}.jsonl", tracker)),
      _queuePath(Engine::Folders::Persistent() / "desktop" / fmt::format("{}.queue.jsonl", tracker)) {}

void TrackerLog::Write(std::string_view call, const Engine::Json& details) const {
    Engine::Json line{{"time", Engine::Time::UnixSeconds()}, {"call", call}};
    if (details.is_object()) {
        line.update(details);
    }
    AppendLines(_held ? _queuePath : _path, Engine::ToText(line) + '\n');
}

void TrackerLog::Release() {
    _held = false;
    if (const auto queued = Engine::Files::Read(_queuePath); queued && AppendLines(_path, *queued)) {
        Engine::Files::Remove(_queuePath);
    }
}

} // namespace Platform
