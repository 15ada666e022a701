#pragma once

#include "backend/client/analytics/QuorinAnalyticsService.h"
#include "backend/client/http/IHttpClient.h"
#include "backend/client/locator/ILogService.h"
#include "backend/client/locator/PlatformServices.h"
#include "framework/services/runtime/MainThreadRunner.h"
#include "framework/services/runtime/SharedPrefs.h"

#include <memory>

namespace Corvane::Quorin {

/// Makes the services behind QuorinServices, each at most once.
class IQuorinServiceLocatorFactory {
public:
    virtual ~IQuorinServiceLocatorFactory() = default;

    /// The prefs are the application's, and must outlive the services.
    virtual Framework::ISharedPrefs& CreateSharedPrefs() = 0;
    virtual std::unique_ptr<ILogService> CreateLogService() = 0;
    virtual std::unique_ptr<IQuorinAnalyticsService> CreateAnalyticsService() = 0;
    virtual std::unique_ptr<Framework::IMainThreadRunner> CreateMainThreadRunner() = 0;
    virtual ApplicationInfo CreateApplicationInfo() = 0;
    virtual std::unique_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() = 0;
    virtual std::unique_ptr<IHttpClientFactory> CreateHttpClientFactory() = 0;
    virtual std::unique_ptr<IInternetReachabilityProvider> CreateInternetReachabilityProvider() = 0;
};

} // namespace Corvane::Quorin
