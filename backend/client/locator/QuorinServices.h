#pragma once

#include "backend/client/locator/IQuorinServiceLocatorFactory.h"

#include <memory>

/// The platform services of the backend client. They live until Dispose or the end of the application and may be read
/// from any thread. Reading one before Initialize throws.
namespace Corvane::Quorin::QuorinServices {

/// For the main thread. A second call before Dispose is refused with an error line.
void Initialize(std::unique_ptr<IQuorinServiceLocatorFactory> factory);
/// Releases the services, in the order prefs, log, analytics, main-thread runner, application info, reachability,
/// and leaves the facade empty for another Initialize. For the main thread, once nothing uses a service any more.
void Dispose();
bool IsInitialized();

Framework::ISharedPrefs& SharedPrefs();
ILogService& LogService();
IQuorinAnalyticsService& Analytics();
Framework::IMainThreadRunner& MainThreadRunner();
const Quorin::ApplicationInfo& ApplicationInfo();
IStopwatchFactory& FuzzyStopwatchFactory();
IHttpClientFactory& HttpClientFactory();
IInternetReachabilityProvider& InternetReachabilityProvider();

} // namespace Corvane::Quorin::QuorinServices
