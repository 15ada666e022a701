#pragma once

#include "backend/services/config/QuorinConfigLoadingService.h"
#include "engine/core/Owner.h"
#include "framework/services/config/IConfigProvider.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Quorin {

/// Feeds the framework's Config from the backend's configuration service. A fetch waits for the first backend context.
class QuorinConfigProvider final : public Framework::IConfigProviderWithParams {
public:
    explicit QuorinConfigProvider(std::string projectID);

    bool Initialized() const override { return _initialized; }
    bool Available() const override { return true; }
    void Initialize(std::function<void()> callback) override;
    void Fetch(std::function<void(bool)> callback) override;
    Engine::Json GetConfig() const override;
    Engine::Json GetConfigValue(const std::string& key, const Engine::Json& defaultValue) const override;

    Engine::Json AdditionalParams() const override;
    void SaveAdditionalParams(const Engine::Json& additionalParams) override;
    void Reset() override { _quorinConfigLoadingService.Reset(); }

private:
    Engine::Task<> FetchAsync(std::function<void(bool)> callback);
    QuorinObject LoadAdditionalParams() const;

    QuorinConfigLoadingService _quorinConfigLoadingService;
    const std::filesystem::path _savedFilePath;
    std::optional<QuorinObject> _loadedAdditionalParams;
    bool _initialized = false;
    Engine::Owner _fetches; ///< Last, so that they end before what they use.
};

} // namespace Corvane::Quorin
