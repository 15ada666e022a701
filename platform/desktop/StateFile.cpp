/*
 * Keeps one JSON document per SDK on disk; the name "social" gives desktop/social.json under the
 * persistent folder.
 */
#include "platform/desktop/StateFile.h"

#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {

StateFile::StateFile(std::string_view name)
    : _path(Engine::Folders::Persistent() / "desktop" / fmt::format("{}.json", name)) {}

void StateFile::Load(const std::function<void(const Engine::Json&)>& read) const {
    if (const auto text = Engine::Files::Read(_path)) {
        try {
            // The reader runs inside the try as well, so valid JSON that lacks a field it needs is
            // also set aside. Without a file it is not called.
            read(Engine::ParseJson(*text, _path.filename().string()));
        } catch (const std::exception& error) {
            Engine::Files::SetAside(_path, error.what());
        }
    }
}

bool StateFile::Save(const Engine::Json& state) const {
    return Engine::Files::Replace(_path, Engine::ToText(state, 2), Engine::Files::Access::UserOnly);
}

} // namespace Platform
