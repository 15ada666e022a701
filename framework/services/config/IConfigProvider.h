#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <string>

namespace Corvane::Framework {

/// A remote source of configuration values. It calls back on the main thread.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    virtual bool Initialized() const = 0;
    virtual bool Available() const = 0;
    /// The callback may be empty.
    virtual void Initialize(std::function<void()> callback) = 0;
    /// Calls back with whether the fetch succeeded.
    virtual void Fetch(std::function<void(bool)> callback) = 0;

    /// All fetched values; null or empty from a provider that can only be asked key by key.
    virtual Engine::Json GetConfig() const = 0;
    virtual Engine::Json GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const = 0;
};

/// A provider whose requests can carry extra parameters, which it keeps across runs.
class IConfigProviderWithParams : public IConfigProvider {
public:
    /// The parameters of the last fetch; null before the first.
    virtual Engine::Json AdditionalParams() const = 0;
    /// The next fetch sends these.
    virtual void SaveAdditionalParams(const Engine::Json& additionalParams) = 0;
    /// Forgets what was fetched, so that the next fetch asks again.
    virtual void Reset() = 0;
};

} // namespace Corvane::Framework
