#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "framework/services/analytics/IAttributionReceiver.h"
#include "framework/services/config/ConfigFile.h"
#include "framework/services/config/ConfigProviderController.h"
#include "framework/services/config/IConfigProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Framework {

struct QuorinProjectKeys {
    std::string ProjectId;
    std::string ClientKeyLive;
    std::string ClientKeyDev;
};

/// The remote configuration: values by key, from the device first and then from a provider. Values that arrive after
/// the initialisation change only the keys named in "updatable_values", so a session does not change under the player.
class Config : public IAttributionReceiver, public Engine::Owner {
public:
    /// Asks for a second fetch, with an extra request parameter, when the install's attribution mentions a text.
    struct ModifiableParameter {
        std::string AttributionSubstringKey; ///< The key whose value is the text to look for.
        std::string Name;                    ///< The request parameter that carries the text.
    };

    ~Config() override;

    /// The saved copy or the packed defaults have been read.
    bool LocalLoaded() const { return _localLoaded; }
    /// The wait for the fetch is over, one way or the other.
    bool Initialized() const { return _initialized; }
    /// The first fetch succeeded within the time-out.
    bool Fetched() const { return _fetched; }
    bool DevMode() const { return _devMode; }

    /// Runs a callable or a member function, given this configuration, once it is initialised: at once if it already
    /// is. A member function added twice runs once.
    template <class T, class F>
    void AddOnInitializedCallback(T* owner, F callback) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _onInitialized.Remove(owner, callback);
        }
        _onInitialized.Add(owner, std::move(callback));
        if (_initialized) {
            RunInitializedCallbacks();
        }
    }

    /// The value as a bool, int, float, double or std::string. A key that is missing gives the default, and so
    /// does a value that cannot be converted, which is logged.
    template <class T>
    T GetConfigValue(const std::string& key, T defaultValue) const;
    std::string GetConfigValue(const std::string& key, const char* defaultValue) const;
    /// The value as it is held, which may be a list or an object; null for a missing key.
    Engine::Json GetRawValue(const std::string& key) const;

    std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;

    /// Applies an object of new values and saves the result. `overwrite` lifts the limit to the updatable keys.
    void UpdateConfig(const Engine::Json& config, bool overwrite);

    void SetAttribution(const Engine::Json& attribution) override;
    static bool IsFetchingWithParamsDisabled();

    virtual QuorinProjectKeys GetQuorinProjectKeys() const = 0;
    /// Those of the backend's connection keys that have a value.
    Engine::Json GetQuorinConfig() const;

    Engine::Event<Config&> OnConfigUpdated;

protected:
    /// Starts loading at once.
    Config(std::unique_ptr<IConfigProvider> provider, Engine::Seconds timeout,
           std::optional<ModifiableParameter> modifiableParameter = std::nullopt);

private:
    Engine::Task<> Init(Engine::Seconds timeout);
    void OnRemoteConfigUpdated();
    void OnStoppedWaitingFetching(bool fetchingFinished);
    void FetchWithParameter(IConfigProviderWithParams& provider, const std::string& value);
    void OnFetchedWithParameter(bool success);
    bool ApplyUpdatableValues(const Engine::Json& config);
    void RunInitializedCallbacks();
    void RefreshDevModeValue();
    void LogConfigValues() const;

    const std::unique_ptr<Engine::Json> _config;
    const std::unique_ptr<IConfigProvider> _configProvider;
    const std::optional<ModifiableParameter> _modifiableParameter;
    ConfigFile _configFile;
    ConfigProviderController _configProviderController;
    Engine::Event<Config&> _onInitialized;
    bool _localLoaded = false;
    bool _initialized = false;
    bool _fetched = false;
    bool _devMode = false;
    bool _waitingFetchWithParams = false;
};

} // namespace Corvane::Framework
