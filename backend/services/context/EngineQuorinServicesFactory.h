#pragma once

#include "backend/client/locator/IQuorinServiceLocatorFactory.h"

namespace Corvane::Quorin {

/// Fills QuorinServices with the engine's services.
class EngineQuorinServicesFactory : public IQuorinServiceLocatorFactory {
public:
    explicit EngineQuorinServicesFactory(std::shared_ptr<IQuorinErrorsTracker> debugErrorsTracker = nullptr)
        : _debugErrorsTracker(std::move(debugErrorsTracker)) {}

    Framework::ISharedPrefs& CreateSharedPrefs() override;
    std::unique_ptr<ILogService> CreateLogService() override;
    std::unique_ptr<IQuorinAnalyticsService> CreateAnalyticsService() override;
    std::unique_ptr<Framework::IMainThreadRunner> CreateMainThreadRunner() override;
    ApplicationInfo CreateApplicationInfo() override;
    std::unique_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() override;
    std::unique_ptr<IHttpClientFactory> CreateHttpClientFactory() override;
    std::unique_ptr<IInternetReachabilityProvider> CreateInternetReachabilityProvider() override;

private:
    std::shared_ptr<IQuorinErrorsTracker> _debugErrorsTracker;
};

} // namespace Corvane::Quorin
