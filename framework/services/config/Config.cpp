/*
 * Holds the game's settings as one JSON object, built up from a local file and then a remote
 * provider. Init loads the file first and starts the fetch after it. Until _initialized is set,
 * arriving values are merged whole; afterwards only keys on the updatable list change, unless the
 * caller asks to overwrite. Initialisation ends when the wait for the fetch stops or, if
 * SetAttribution has a fetch with an extra parameter pending by then, when that one finishes.
 */
#include "framework/services/config/Config.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "framework/services/runtime/DictionaryUtility.h"
#include "framework/services/runtime/ValueText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Corvane::Framework {
namespace {

using Engine::Json;
namespace Log = Engine::Log;

constexpr auto PREFS_DISABLE_FETCH_WITH_PARAMS = "Config.DisableFetchWithParams";
constexpr auto UpdatableValuesKey = "updatable_values";

// If the value cannot be converted and GetValue throws, the caller gets the default and the log a
// warning, so one bad setting does not stop the code that reads it.
template <class T>
T ReadOrDefault(const Json& values, const std::string& key, T defaultValue) {
    try {
        return DictionaryUtility::GetValue<T>(values, key, defaultValue);
    } catch (const std::exception& error) {
        Log::Warning("[Config] Cannot use the value of '{}': {}", key, error.what());
        return defaultValue;
    }
}

/// The runs of letters, digits and underscores. Whatever is not ASCII counts as a letter.
std::vector<std::string> Words(std::string_view text) {
    // Takes an unsigned char because std::isalnum is undefined for negative values. With this test
    // "speed, max_hp;x" gives "speed", "max_hp" and "x".
    const auto inWord = [](unsigned char c) { return c >= 0x80 || c == '_' || std::isalnum(c); };
    std::vector<std::string> words;
    for (auto end = text.begin(); end != text.end();) {
        const auto begin = std::find_if(end, text.end(), inWord);
        end = std::find_if_not(begin, text.end(), inWord);
        if (begin != end) {
            words.emplace_back(begin, end);
        }
    }
    return words;
}

} // namespace

Config::Config(std::unique_ptr<IConfigProvider> provider, Engine::Seconds timeout,
               std::optional<ModifiableParameter> modifiableParameter)
    : _config(std::make_unique<Json>(Json::object())),
      _configProvider(std::move(provider)),
      _modifiableParameter(std::move(modifiableParameter)),
      _configProviderController(*_configProvider) {
    Run(Init(timeout));
}

Config::~Config() = default;

template <class T>
T Config::GetConfigValue(const std::string& key, T defaultValue) const {
    return ReadOrDefault(*_config, key, std::move(defaultValue));
}

// The template's body is in this file, so each type that other files ask for needs an
// instantiation here.
template bool Config::GetConfigValue(const std::string&, bool) const;
template int Config::GetConfigValue(const std::string&, int) const;
template float Config::GetConfigValue(const std::string&, float) const;
template double Config::GetConfigValue(const std::string&, double) const;
template std::string Config::GetConfigValue(const std::string&, std::string) const;

// Without this overload a string literal would make T a const char*, for which there is no
// instantiation.
std::string Config::GetConfigValue(const std::string& key, const char* defaultValue) const {
    return GetConfigValue(key, std::string(defaultValue));
}

// A missing key gives JSON null, the same as a key stored with null.
Json Config::GetRawValue(const std::string& key) const {
    return _config->value(key, Json());
}

std::vector<std::string> Config::GetKeysByPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _config->items()) {
        if (key.starts_with(prefix)) {
            keys.push_back(key);
        }
    }
    return keys;
}

Json Config::GetQuorinConfig() const {
    Json values = Json::object();
    for (const char* key : {"quorinUdpHost", "quorinUdpPort", "quorinHttpUrl", "quorinWssUrl", "quorinDev",
                            "log_reporter", "compression"}) {
        if (Json value = GetRawValue(key); !value.is_null()) {
            values[key] = std::move(value);
        }
    }
    return values;
}

// Before initialisation, or with overwrite, the whole config is merged in. After it, only the
// updatable keys are taken, and if no list names any, nothing is saved or announced.
void Config::UpdateConfig(const Json& config, bool overwrite) {
    if (!_initialized || overwrite) {
        DictionaryUtility::Merge(*_config, config);
    } else if (!ApplyUpdatableValues(config)) {
        return;
    }
    RefreshDevModeValue();
    // Saving before the local file has been read would replace it with a config that lacks its
    // values.
    if (_localLoaded) {
        _configFile.SaveConfig(*_config);
    }
    OnConfigUpdated.RaiseGuarded(*this);
}

// The list comes from the new config or, failing that, from the one held. With the list "speed,hp"
// and a new config holding only speed, speed is replaced and hp keeps its value. The return value
// tells whether there was a list, not whether a value changed.
bool Config::ApplyUpdatableValues(const Json& config) {
    std::string list = ReadOrDefault(config, UpdatableValuesKey, std::string());
    if (list.empty()) {
        list = GetConfigValue(UpdatableValuesKey, "");
    }
    for (const std::string& key : Words(list)) {
        if (const auto value = config.find(key); value != config.end()) {
            if (std::exchange((*_config)[key], *value) != *value) {
                Log::Info("[Config] Updated: {} = {}", key, ValueText(*value));
            }
        }
    }
    return !list.empty();
}

Engine::Task<> Config::Init(Engine::Seconds timeout) {
    co_await _configFile.LoadAndMerge(_config.get());
    _localLoaded = true;
    _configProviderController.Fetch(Guard(&Config::OnRemoteConfigUpdated), Guard(&Config::OnStoppedWaitingFetching),
                                    timeout);
}

void Config::OnRemoteConfigUpdated() {
    Json fetched = _configProvider->GetConfig();
    // With no whole config to take, the provider is asked for each key already held, with the held
    // value as the default. Keys that are not held yet are not found this way.
    if (fetched.empty()) {
        fetched = Json::object();
        for (const auto& [key, held] : _config->items()) {
            fetched[key] = _configProvider->GetConfigValue(key, held);
        }
    }
    UpdateConfig(fetched, false);
}

void Config::OnStoppedWaitingFetching(bool fetchingFinished) {
    Log::Info("[Config] OnConfigProviderInitialized - Fetching task finished = {}", FlagText(fetchingFinished));
    _fetched = fetchingFinished;
    RefreshDevModeValue();
    LogConfigValues();
    if (_waitingFetchWithParams) {
        Log::Info("[Config] Skipping callback invocation due to pending SetAttribution fetch.");
    } else {
        RunInitializedCallbacks();
    }
}

bool Config::IsFetchingWithParamsDisabled() {
    return Engine::Prefs::GetInt(PREFS_DISABLE_FETCH_WITH_PARAMS) == 1;
}

void Config::SetAttribution(const Json& attribution) {
    if (IsFetchingWithParamsDisabled()) {
        Log::Info("Config Fetch for IConfigProviderWithParams disabled");
        return;
    }
    if (!_modifiableParameter) {
        Log::Info("Config No modifiable parameter specified");
        return;
    }
    const std::string substring = GetConfigValue(_modifiableParameter->AttributionSubstringKey, "");
    Log::Info("Config SetAttribution - attributionSubstring = {}", substring);
    auto* provider = dynamic_cast<IConfigProviderWithParams*>(_configProvider.get());
    if (substring.empty() || !provider) {
        Log::Info("Config attributionSubstring is empty or config provider does not support additional parameters");
        return;
    }
    const Json used = provider->AdditionalParams();
    // The substring is itself the parameter's value, so finding it among those in use means that
    // an earlier fetch was already set up with it.
    if (std::find(used.begin(), used.end(), Json(substring)) != used.end()) {
        Log::Info("Config additional parameters are already defined");
        return;
    }
    // Only string values at the top level are searched, and a part is enough: "abc" is found in
    // "x_abc_1".
    _waitingFetchWithParams |= std::any_of(attribution.begin(), attribution.end(), [&](const Json& value) {
        return value.is_string() && Engine::Contains(value.get<std::string>(), substring);
    });
    if (!_waitingFetchWithParams) {
        Log::Info("Config the substring is not found in attribution");
    } else if (!Log::Guarded([&] { FetchWithParameter(*provider, substring); })) {
        OnFetchedWithParameter(false);
    }
}

void Config::FetchWithParameter(IConfigProviderWithParams& provider, const std::string& value) {
    // The parameter is saved before the fetch begins, so that the fetch can use it.
    provider.SaveAdditionalParams({{_modifiableParameter->Name, value}});
    provider.Reset();
    Log::Info("Config fetch '{}' = '{}'", _modifiableParameter->Name, value);
    provider.Fetch(Guard(&Config::OnFetchedWithParameter));
}

void Config::OnFetchedWithParameter(bool success) {
    Log::Info("Config fetching result = {}", FlagText(success));
    _waitingFetchWithParams = false;
    RunInitializedCallbacks();
    if (success) {
        Log::Info("Config Update config with new additionalParams!");
        const Json fetched = _configProvider->GetConfig();
        // Overwrite is needed because _initialized is already set by now; without it only the
        // updatable keys would change.
        UpdateConfig(fetched.is_null() ? Json::object() : fetched, true);
        LogConfigValues();
    }
}

void Config::RunInitializedCallbacks() {
    // Set before the callbacks run, so an update they cause is held to the updatable list. The
    // callback list is emptied before it is raised, so a later call does not run the same ones
    // again.
    _initialized = true;
    std::exchange(_onInitialized, {}).RaiseGuarded(*this);
}

void Config::RefreshDevModeValue() {
    _devMode = GetConfigValue("debug", false);
}

void Config::LogConfigValues() const {
    std::string report = fmt::format("---- RC values ---- {}\n", _config->size());
    for (const auto& [key, value] : _config->items()) {
        fmt::format_to(std::back_inserter(report), "  {} = {}\n", key, ValueText(value));
    }
    Log::Info("{}", report);
}

} // namespace Corvane::Framework
