/*
 * Turns configuration text into a JSON object and writes it back, preferring the device's saved
 * copy to the packed defaults. Both sources go through one parser that gives null for anything but
 * an object, so a damaged file counts the same as an absent one. The saved file's name contains
 * the app version, so a new version begins with the packed defaults until its first save.
 */
#include "framework/services/config/ConfigFile.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/RealTimeHold.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/services/streaming/TextFileLoader.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {
namespace {

// The prefix and suffix both build the saved name and recognise old copies: version 1.2 gives
// appconfig1.2.json. With a different prefix, copies saved under this one would no longer be
// deleted.
constexpr std::string_view CachePrefix = "appconfig";
constexpr std::string_view CacheSuffix = ".json";
constexpr std::string_view SA_FILENAME = "remote_config_defaults.json";

// Absent text is parsed as an empty string, which gives null and leaves the target untouched. The
// update works on top-level keys, so a nested object is replaced whole, not merged.
bool MergeText(Engine::Json& config, const std::optional<std::string>& text) {
    const Engine::Json values = ConfigFile::TryParse(text.value_or(""));
    if (values.is_object()) {
        config.update(values);
    }
    return values.is_object();
}

void DeleteOtherCopies(const std::filesystem::path& saved) {
    try {
        for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with(CachePrefix) && name.ends_with(CacheSuffix) && name != saved.filename()) {
                std::filesystem::remove(entry);
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        Engine::Log::Info("[Config] Failed deleting old files: {}", error.what());
    }
}

} // namespace

ConfigFile::ConfigFile()
    : _savedFilePath(Engine::Folders::Persistent() /
                     fmt::format("{}{}{}", CachePrefix, Engine::AppInfo::Get().version, CacheSuffix)),
      _builtinFilePath(Engine::Folders::Packed() / SA_FILENAME) {}

Engine::Task<> ConfigFile::LoadAndMerge(Engine::Json* config) const {
    MergeText(*config, co_await TextFileLoader::ReadTextFromFile(_savedFilePath));
    // This tests the target, not the merge's result: a saved {} still leads to the defaults, while
    // values the caller put in beforehand are enough to skip them.
    if (!config->empty()) {
        co_return;
    }
    std::optional<std::string> defaults;
    try {
        defaults = co_await TextFileLoader::ReadTextFromStreamingAssets(_builtinFilePath);
    } catch (const std::exception& error) {
        Engine::Log::Info("[Config] {}", error.what());
    }
    if (!MergeText(*config, defaults)) {
        Engine::Log::Info("[Config] Failed to load config from StreamingAssets");
    }
}

void ConfigFile::SaveConfig(const Engine::Json& config) const {
    // The task holds its own copies of the path and the values, so the caller may change its
    // configuration while the save is pending.
    _saves.Post([path = _savedFilePath, config, hold = Engine::RealTimeHold()] {
        Engine::Log::Info("[Config] SaveConfig");
        if (!Engine::Files::Replace(path, Engine::ToText(config))) {
            Engine::Log::Info("[Config] Failed to save: {}", path.string());
        }
        DeleteOtherCopies(path);
    });
}

Engine::Json ConfigFile::TryParse(std::string_view json) {
    if (json.empty()) {
        return nullptr;
    }
    try {
        Engine::Json values = Engine::ParseJson(json, "configuration");
        // A literal null passes without a log line, whereas [1, 2] parses but is logged and comes
        // out as null.
        if (values.is_object() || values.is_null()) {
            return values;
        }
        Engine::Log::Info("[Config] Failed to parse: the top level is not an object");
    } catch (const Engine::DataError& error) {
        Engine::Log::Info("[Config] Failed to parse: {}", error.what());
    }
    return nullptr;
}

} // namespace Corvane::Framework
