#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "framework/services/ads/AdAnalytics.h"
#include "framework/services/ads/IAdService.h"
#include "framework/services/runtime/NoStackLogger.h"

#include <chrono>
#include <functional>
#include <string>

namespace Corvane::Framework {

/// What every ad module is built from. The consent service and the tracker may be null.
struct AdModuleSetup {
    std::string logCategory;
    std::string adUnitId;
    IConsentService* consentService = nullptr;
    IAdAnalyticsTracker* analyticsTracker = nullptr;
};

/// The load cycle that all formats share: every attempt arms its own retry, with a delay that doubles up to a limit.
/// A mediation adapter supplies the `Internal` operations and calls the `OnAd` handlers when its SDK reports.
class AbstractAd : public virtual IAdModule, public Engine::Owner {
public:
    bool IsShowing() const override { return _isShowing; }
    const std::string& Placement() const override { return _placement; }

protected:
    AbstractAd(AdModuleSetup setup, AdFormat adFormat, std::chrono::milliseconds maxRetryDelay);

    virtual bool InternalGetReady() const = 0;
    /// Returns whether the load was started.
    virtual bool InternalLoad() = 0;

    virtual void OnAdLoaded(const AdImpressionInfo& adInfo);
    virtual void OnAdLoadFailed();
    virtual void OnAdClicked(const AdImpressionInfo& adInfo);

    void DoLoad();
    /// Runs `action` as soon as the player's consent is known.
    void CheckConsentAndRun(std::function<void()> action);

    const AdFormat _adFormat;
    const std::string _adUnitId;
    IAdStatusAnalyticsTracker* const _statusTracker;
    NoStackLogger _logger;
    bool _initialized = false;
    bool _isShowing = false;
    std::string _placement;

private:
    static constexpr std::chrono::milliseconds FirstRetryDelay{1000};

    void InvokeInternalLoad();
    void StartRetryDelay();
    Engine::Task<> LoadAfter(std::chrono::milliseconds delay);

    IConsentService* const _consentService;
    const std::chrono::milliseconds _maxRetryDelay;
    std::chrono::milliseconds _retryDelay = FirstRetryDelay;
    Engine::TaskHandle _retry;
};

} // namespace Corvane::Framework
