/*
 * Fetches the remote configuration through a loading service and answers reads from what that
 * service holds. A fetch first reads the saved additional parameters from disk, passes them to the
 * service, and reports whether a configuration came back. Newly saved parameters go only to the
 * file, so AdditionalParams shows them after the next fetch has begun.
 */
#include "backend/services/adapters/QuorinConfigProvider.h"

#include "backend/client/json/PlatformJSON.h"
#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/services/config/ConfigFile.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

Engine::Json ToJsonOrNull(const std::optional<QuorinObject>& object) {
    return object ? ToPlatformJSON(*object) : Engine::Json();
}

} // namespace

// The version is part of the file name, so parameters saved under one application version are not
// read under another.
QuorinConfigProvider::QuorinConfigProvider(std::string projectID)
    : _quorinConfigLoadingService(std::move(projectID)),
      _savedFilePath(Engine::Folders::Persistent() /
                     fmt::format("additionalParams{}.json", Engine::AppInfo::Get().version)) {}

// There is nothing to wait for: the callback runs before this returns, and already finds
// Initialized() true.
void QuorinConfigProvider::Initialize(std::function<void()> callback) {
    _initialized = true;
    if (callback) {
        callback();
    }
}

void QuorinConfigProvider::Fetch(std::function<void(bool)> callback) {
    _fetches.Run(FetchAsync(std::move(callback)));
}

Engine::Json QuorinConfigProvider::GetConfig() const {
    return ToJsonOrNull(_quorinConfigLoadingService.Config());
}

Engine::Json QuorinConfigProvider::GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const {
    // The default answers both for a configuration that is not there and for a key that it lacks.
    const auto& config = _quorinConfigLoadingService.Config();
    const QuorinValue* value = config ? config->Find(key) : nullptr;
    return value ? ToPlatformJSON(*value) : defaultValue;
}

Engine::Json QuorinConfigProvider::AdditionalParams() const {
    return ToJsonOrNull(_loadedAdditionalParams);
}

/// Written on the spot, since the fetch that follows reads the file.
void QuorinConfigProvider::SaveAdditionalParams(const Engine::Json& additionalParams) {
    // A null leaves the earlier file as it is, so it does not clear the saved parameters.
    if (!additionalParams.is_null()) {
        Engine::Files::Replace(_savedFilePath, Engine::ToText(additionalParams));
    }
}

Engine::Task<> QuorinConfigProvider::FetchAsync(std::function<void(bool)> callback) {
    // Must come before the wait: the next line dereferences the optional, and AdditionalParams can
    // then show these values while the load is still running.
    _loadedAdditionalParams = LoadAdditionalParams();
    const auto config = co_await _quorinConfigLoadingService.Load(*_loadedAdditionalParams);
    callback(config.has_value());
}

/// A damaged file counts as none, so that it cannot keep the configuration from ever being fetched.
QuorinObject QuorinConfigProvider::LoadAdditionalParams() const {
    const Engine::Json saved = Framework::ConfigFile::TryParse(Engine::Files::Read(_savedFilePath).value_or(""));
    return FromPlatformJSON(saved).To<QuorinObject>().value_or(QuorinObject());
}

} // namespace Corvane::Quorin
