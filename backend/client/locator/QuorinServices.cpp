#include "backend/client/locator/QuorinServices.h"

#include "engine/core/Global.h"

#include <mutex>
#include <optional>
#include <stdexcept>

namespace Corvane::Quorin {
namespace {

using Factory = IQuorinServiceLocatorFactory;

/// Owns the services. Those that must be made on the main thread are made at once, the others on first use.
class QuorinServiceLocator {
public:
    explicit QuorinServiceLocator(std::unique_ptr<Factory> source)
        : factory(std::move(source)),
          mainThreadRunner(factory->CreateMainThreadRunner()),
          applicationInfo(factory->CreateApplicationInfo()),
          reachability(factory->CreateInternetReachabilityProvider()) {}
    QuorinServiceLocator(const QuorinServiceLocator&) = delete;
    QuorinServiceLocator& operator=(const QuorinServiceLocator&) = delete;
    ~QuorinServiceLocator() { Dispose(); }

    /// Releases the services in a fixed order, and makes none for it. The prefs are the application's and stay; the
    /// stopwatch and HTTP client factories hold nothing of their own and go last, with the locator.
    void Dispose() {
        const std::lock_guard lock(mutex);
        sharedPrefs = nullptr;
        logService.reset();
        analytics.reset();
        mainThreadRunner.reset();
        applicationInfo = {};
        reachability.reset();
    }

    std::recursive_mutex mutex; ///< Recursive, since making one service may read another.
    std::unique_ptr<Factory> factory;
    std::unique_ptr<Framework::IMainThreadRunner> mainThreadRunner;
    ApplicationInfo applicationInfo;
    std::unique_ptr<IInternetReachabilityProvider> reachability;
    Framework::ISharedPrefs* sharedPrefs = nullptr;
    std::unique_ptr<ILogService> logService;
    std::unique_ptr<IQuorinAnalyticsService> analytics;
    std::unique_ptr<IStopwatchFactory> stopwatchFactory;
    std::unique_ptr<IHttpClientFactory> httpClientFactory;
};

std::optional<QuorinServiceLocator>& Installed() {
    return Engine::Global<std::optional<QuorinServiceLocator>>();
}

QuorinServiceLocator& Locator() {
    std::optional<QuorinServiceLocator>& locator = Installed();
    if (!locator) {
        throw std::logic_error("QuorinServices is read before it is initialized");
    }
    return *locator;
}

template <class T>
T& Service(std::unique_ptr<T> QuorinServiceLocator::* slot, std::unique_ptr<T> (Factory::*create)()) {
    QuorinServiceLocator& locator = Locator();
    const std::lock_guard lock(locator.mutex);
    std::unique_ptr<T>& service = locator.*slot;
    if (!service) {
        service = (*locator.factory.*create)();
    }
    if (!service) {
        throw std::logic_error("The factory of QuorinServices made no service");
    }
    return *service;
}

} // namespace

void QuorinServices::Initialize(std::unique_ptr<Factory> factory) {
    if (IsInitialized()) {
        try {
            LogService()
                .GetLogger("QuorinServices")
                .Error("Locator is already initialized. Call `Dispose` first if you need to reinitialize it with "
                       "another factory.");
        } catch (...) { // NOLINT(bugprone-empty-catch): the refusal stands whether or not it could be logged.
        }
        return;
    }
    Installed().emplace(std::move(factory));
}

void QuorinServices::Dispose() {
    Installed().reset();
}

bool QuorinServices::IsInitialized() {
    return Installed().has_value();
}

Framework::ISharedPrefs& QuorinServices::SharedPrefs() {
    QuorinServiceLocator& locator = Locator();
    const std::lock_guard lock(locator.mutex);
    if (!locator.sharedPrefs) {
        locator.sharedPrefs = &locator.factory->CreateSharedPrefs();
    }
    return *locator.sharedPrefs;
}

ILogService& QuorinServices::LogService() {
    return Service(&QuorinServiceLocator::logService, &Factory::CreateLogService);
}

IQuorinAnalyticsService& QuorinServices::Analytics() {
    return Service(&QuorinServiceLocator::analytics, &Factory::CreateAnalyticsService);
}

Framework::IMainThreadRunner& QuorinServices::MainThreadRunner() {
    return Service(&QuorinServiceLocator::mainThreadRunner, &Factory::CreateMainThreadRunner);
}

const ApplicationInfo& QuorinServices::ApplicationInfo() {
    return Locator().applicationInfo;
}

IStopwatchFactory& QuorinServices::FuzzyStopwatchFactory() {
    return Service(&QuorinServiceLocator::stopwatchFactory, &Factory::CreateFuzzyStopwatchFactory);
}

IHttpClientFactory& QuorinServices::HttpClientFactory() {
    return Service(&QuorinServiceLocator::httpClientFactory, &Factory::CreateHttpClientFactory);
}

IInternetReachabilityProvider& QuorinServices::InternetReachabilityProvider() {
    return Service(&QuorinServiceLocator::reachability, &Factory::CreateInternetReachabilityProvider);
}

} // namespace Corvane::Quorin
