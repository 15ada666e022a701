#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Owner.h"
#include "framework/analytics/backend/IQuorinCommunicatorAnalyticsTracker.h"
#include "framework/analytics/backend/IQuorinConfigLoadingAnalyticsTracker.h"
#include "framework/analytics/hub/AnalyticsContext.h"
#include "framework/analytics/hub/Capabilities.h"
#include "framework/analytics/hub/Experiments.h"
#include "framework/services/ads/AdAnalytics.h"
#include "framework/services/consent/IConsentService.h"
#include "framework/services/notifications/INotificationsAnalyticsTracker.h"
#include "framework/services/policy/PolicyAnalytics.h"
#include "framework/services/purchasing/PurchaseAnalytics.h"
#include "framework/services/runtime/IOnApplicationPauseListener.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Framework::Analytics {

/// The analytics hub, through which the game, the framework and the backend client all report. It passes each report
/// to the modules that can take it, in the order they were registered, and many reports as a named event to the
/// others. It catches nothing. For the main thread, except that the user id and user properties may come from any.
class BasicAnalyticsTracker : public Engine::Owner,
                              public IEventAnalyticsTracker,
                              public IUserIdAnalyticsTracker,
                              public IUserPropertiesAnalyticsTracker,
                              public IOnApplicationPauseListener,
                              public ILevelProgressAnalyticsTracker,
                              public IAdStatusAnalyticsTracker,
                              public IAdRevenueAnalyticsTracker,
                              public IAdSdkInitializedTracker,
                              public IConsentTracker,
                              public IPurchasingAnalyticsTracker,
                              public INotificationsAnalyticsTracker,
                              public IPolicyAnalyticsTracker,
                              public IStoreReviewAnalyticsTracker,
                              public IQuorinCommunicatorAnalyticsTracker,
                              public IQuorinConfigLoadingAnalyticsTracker {
public:
    /// Counts a session, and from now on follows frames, pauses and the exceptions in the log.
    BasicAnalyticsTracker();

    /// Stops following them.
    void Dispose();

    /// `configKey` names the configuration's switch for this module, if it has one.
    void RegisterTracker(std::shared_ptr<IAnalyticsTrackerModule> tracker, const std::string& configKey = "");

    AnalyticsContext& Context() { return _context; }

    /// The install date moves to this moment, in Unix seconds, if it is the earliest known.
    void SetRegistrationTimestamp(int regTS);
    /// The earliest known moment of install or registration, in Unix seconds: this device's first start, unless an
    /// earlier registration was reported.
    int InstallTimestamp() const;

    bool Enabled() const final { return true; }
    void SetEnabled(bool enabled) final;

    void TrackEvent(const std::string& type, const Engine::Json& properties) final;
    void TrackEvent(const std::string& type);
    void TrackError(const std::string& name, std::exception_ptr exception, const Engine::Json& properties) final;
    void OnApplicationPause(bool pause) final;

    void SetUserId(const std::string& id) final;

    /// A value that the property already has is not sent again.
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) final;
    void SetUserProperty(const std::string& name, const std::string& value) final;
    /// Takes a number, a flag or a literal as exactly what it is.
    template <class T>
    void SetUserProperty(const std::string& name, const T& value) {
        SetUserProperty(name, UserPropertyValue(value));
    }

    // Experiments.

    /// Reports the experiments whose group changed since the last report, also of an earlier run.
    void TrackTests(const Config& config);
    void SendTestsActivationEvent(const std::string& eventName, const Engine::Json& properties);

    // The backend client.

    bool IsInitialized() const final { return !_trackers.empty(); }
    bool CheckErrorCodeTracking(const std::string& messageType, const std::string& errorCode) const override;
    void TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) final;

    // Levels. Event modules get a named event as well as the typed call.

    void TrackLevelStarted(const LevelStartedAnalyticsProperties& properties) final;
    void TrackLevelCompleted(const LevelCompletedAnalyticsProperties& properties) final;
    void TrackLevelFailed(const LevelFailedAnalyticsProperties& properties) final;
    void TrackLevelStarted(const std::string& eventName, const LevelStartedAnalyticsProperties& properties);
    void TrackLevelCompleted(const std::string& eventName, const LevelCompletedAnalyticsProperties& properties);
    void TrackLevelFailed(const std::string& eventName, const LevelFailedAnalyticsProperties& properties);

    // The framework's services.

    void TrackAdSdkInitialized() final;
    void TrackAdLoaded(const AdAnalyticsEventProperties& properties) final;
    void TrackAdCalled(const AdShownAnalyticsEventProperties& properties) final;
    void TrackAdShown(const AdShownAnalyticsEventProperties& properties) final;
    void TrackAdClicked(const AdAnalyticsEventProperties& properties) final;
    void TrackAdClosed(const AdShownAnalyticsEventProperties& properties) final;
    void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) final;
    void TrackConsentStatus(ConsentStatus status) final;

    void TrackPurchase(const PurchaseAnalyticsProperties& properties) final;
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& properties) final;
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& properties) final;
    void AddPurchasesCount(int count) final;

    void SetPushToken(const std::string& token) final;
    void TrackNotificationReceived(const NotificationReceivedAnalyticsProperties& properties) final;

    void TrackPolicyShown() final { TrackEvent("Policy Shown"); }
    void TrackPolicyApproved() final { TrackEvent("Policy Approved"); }
    void TrackPolicyTermsPressed() final { TrackEvent("Policy Terms Pressed"); }
    void TrackStoreReview() final { TrackEvent("Native store review dialog called"); }

protected:
    /// Reports the start and binds the hub to the configuration. Call it once, after registering the modules.
    void Initialize(Config& config);

    CommonAnalyticsEventProperties& CommonEventProperties() { return _commonEventProperties; }
    /// Called at every refresh, for a subclass to add custom values.
    virtual void UpdateCommonEventProperties() {}

    /// Calls `action` with each module that is a T.
    template <class T>
    void ForEachTracker(const auto& action) {
        for (const Registered& registered : _trackers) {
            if (auto* tracker = dynamic_cast<T*>(registered.tracker.get())) {
                action(*tracker);
            }
        }
    }

    /// The same, and `fallback` with each of the other modules that is a `Fallback`.
    template <class T, class Fallback>
    void ForEachTracker(const auto& action, const auto& fallback) {
        for (const Registered& registered : _trackers) {
            if (auto* tracker = dynamic_cast<T*>(registered.tracker.get())) {
                action(*tracker);
            } else if (auto* other = dynamic_cast<Fallback*>(registered.tracker.get())) {
                fallback(*other);
            }
        }
    }

private:
    struct Registered {
        std::shared_ptr<IAnalyticsTrackerModule> tracker;
        std::string configKey;
    };

    /// Makes the call on each module that has it.
    template <class T, class... Parameters>
    void Broadcast(void (T::*call)(Parameters...), const auto&... arguments) {
        ForEachTracker<T>([&](T& tracker) { (tracker.*call)(arguments...); });
    }

    /// The same, and gives the other event modules a named event in its place.
    template <class T, class... Parameters>
    void BroadcastOrSend(const std::string& eventName, const Engine::Json& eventProperties,
                         void (T::*call)(Parameters...), const auto&... arguments) {
        ForEachTracker<T, IEventAnalyticsTracker>(
            [&](T& tracker) { (tracker.*call)(arguments...); },
            [&](IEventAnalyticsTracker& tracker) { tracker.TrackEvent(eventName, eventProperties); });
    }

    void TrackAppStart();
    void RefreshInstallDate(int timestamp);
    void RefreshCommonEventProperties();
    void OnBeforeRender();
    void LogCallback(const Engine::LogLine& line);
    void OnConfigInitialized(Config& config);
    void SwitchTrackers(const Config& config);
    void TrackAdAvailable(AdFormat adFormat);

    std::vector<Registered> _trackers;
    AnalyticsContext _context{"Root"};
    CommonAnalyticsEventProperties _commonEventProperties;
    Engine::OrderedMap<UserPropertyValue> _userProperties;
    TestsActivationService _testsActivationService{*this};

    Engine::Seconds _sessionStart = Engine::Time::Real();
    Engine::Seconds _frameDeltaTime{};
    Engine::Seconds _accumulatedFrameDeltaTime{}; ///< Not yet added to the total in-app time.
    bool _actualPauseStatus = false;
    bool _frameSpansPause = false;

    std::set<AdFormat> _availableTracked;
    std::optional<Engine::UtcTime> _adSdkInitializedTime;
};

} // namespace Corvane::Framework::Analytics
