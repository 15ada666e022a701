#pragma once

#include "backend/client/locator/IQuorinServiceLocatorFactory.h"

#include <memory>

/// The platform services of the backend client. They live until the application ends and may be read from any thread.
/// Reading one before Initialize throws.
namespace Corvane::Quorin::QuorinServices {

/// For the main thread. A second call is refused with an error line.
void Initialize(std::unique_ptr<IQuorinServiceLocatorFactory> factory);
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
