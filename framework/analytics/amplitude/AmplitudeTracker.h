/*
 * Declares the module that joins many hub interfaces to one SDK object. Calls that only hand a
 * value on are written inline, and those that merge, format or store are in the source file. The
 * common properties and the attribution prefix are shared state: they affect only what is sent
 * after they change. Ad revenue is passed to an AdsTracker, which reports back through the public
 * methods here.
 */
#pragma once

#include "framework/analytics/amplitude/AdsTracker.h"
#include "framework/analytics/backend/IQuorinConfigLoadingAnalyticsTracker.h"
#include "framework/analytics/hub/Capabilities.h"
#include "framework/services/purchasing/PurchaseAnalytics.h"
#include "framework/services/runtime/IOnApplicationPauseListener.h"
#include "platform/IProductAnalyticsSdk.h"

#include <memory>
#include <string>

namespace Corvane::Framework::Analytics {

/// The product-analytics module: it takes every named event, with the common properties merged in. While it is
/// switched off it goes on feeding its SDK, which is offline then. The switch is remembered for the next run.
class AmplitudeTracker final : public IAnalyticsTrackerModule,
                               public IEventAnalyticsTracker,
                               public ICommonEventPropertiesTracker,
                               public IUserIdAnalyticsTracker,
                               public IUserPropertiesAnalyticsTracker,
                               public IAttributionAnalyticsTracker,
                               public IOnApplicationPauseListener,
                               public IAdRevenueAnalyticsTracker,
                               public IPurchasingAnalyticsTracker,
                               public IQuorinConfigLoadingAnalyticsTracker {
public:
    AmplitudeTracker(const std::string& apiKey, bool enabledByDefault);
    ~AmplitudeTracker() override;

    bool Enabled() const override { return _enabled; }
    // Takes effect in the SDK at once and is stored, so it overrides enabledByDefault in later
    // runs.
    void SetEnabled(bool enabled) override;

    /// A given property replaces a common one of the same key.
    void TrackEvent(const std::string& name, const Engine::Json& properties) override;
    void SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) override;

    void SetUserId(const std::string& id) override { _sdk.SetUserId(id); }
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    // Adds to the user's value where SetUserProperty sets it. The int overload keeps counts whole,
    // and the double one serves revenue.
    void AddUserProperty(const std::string& name, int amount) { _sdk.AddUserProperty(name, amount); }
    void AddUserProperty(const std::string& name, double amount) { _sdk.AddUserProperty(name, amount); }

    const std::string& AttributionPropertyPrefix() const { return _attributionPrefix; }
    // Needs to be set before the attribution or deep link arrives, since names already sent are
    // not changed. Until then they go out without a prefix.
    void SetAttributionPropertyPrefix(const std::string& prefix) override { _attributionPrefix = prefix; }
    void SetAttribution(const Engine::Json& attribution) override;
    void SetDeeplink(const std::string& link) override;

    void OnApplicationPause(bool pause) override;
    // Only the impression is passed on; the ad platform that comes with it is not reported here.
    void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& ad) override { _ads.TrackAdRevenue(ad.AdInfo); }
    void TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) override;

    void TrackPurchase(const PurchaseAnalyticsProperties& purchase) override;
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& failure) override;
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) override;
    // The count is added to the user's total, so pass the number of new purchases and not the
    // total.
    void AddPurchasesCount(int count) override { AddUserProperty("purchases", count); }

private:
    Platform::IProductAnalyticsSdk& _sdk;
    bool _enabled;
    // The pointer is const but the Json behind it is not, so each refresh fills the same object.
    const std::unique_ptr<Engine::Json> _commonEventProperties; ///< Holds null until the first refresh.
    std::string _attributionPrefix;
    // Built before the constructor body runs, so Init has not been called by then. Its constructor
    // may keep the reference but must not send anything through it. Being declared last, it is
    // also destroyed first, while the members it reaches through the tracker still exist.
    AmplitudeInternal::AdsTracker _ads{*this};
};

} // namespace Corvane::Framework::Analytics
