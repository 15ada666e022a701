/*
 * Feeds the product-analytics SDK with events, user properties and revenue. Named events pass
 * through TrackEvent, which lays their properties over the common ones, while revenue goes to the
 * SDK by its own call. The ad tracker it owns calls back into TrackEvent and AddUserProperty. The
 * on/off switch only sets the SDK offline, so no method here checks it.
 */
#include "framework/analytics/amplitude/AmplitudeTracker.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/analytics/hub/DefaultCommonEventPropertiesFormatter.h"
#include "framework/analytics/hub/PurchaseEvents.h"
#include "framework/services/runtime/ValueText.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

using Engine::Json;

constexpr auto EnabledKey = "AmplitudeTrackingEnabled";

// The fraction is cut off, so 1.2345 seconds gives 1234.
int WholeMilliseconds(Engine::Seconds span) {
    return static_cast<int>(span / 1ms);
}

} // namespace

// The default counts only until SetEnabled has stored a choice, because the constructor does not
// store it. The offline state is set before Init so that a module that was switched off is already
// offline when the SDK starts.
AmplitudeTracker::AmplitudeTracker(const std::string& apiKey, bool enabledByDefault)
    : _sdk(Platform::Sdk<Platform::IProductAnalyticsSdk>()),
      _enabled(Engine::Prefs::GetInt(EnabledKey, enabledByDefault ? 1 : 0) == 1),
      _commonEventProperties(std::make_unique<Json>()) {
    _sdk.SetOffline(!_enabled);
    _sdk.TrackSessionEvents(true);
    _sdk.SetLogging(true);
    _sdk.Init(apiKey);
}

// Destroying the unique_ptr needs the complete Json type, which this source file includes.
AmplitudeTracker::~AmplitudeTracker() = default;

void AmplitudeTracker::SetEnabled(bool enabled) {
    _enabled = enabled;
    Engine::Prefs::SetInt(EnabledKey, enabled ? 1 : 0);
    _sdk.SetOffline(!enabled);
}

void AmplitudeTracker::TrackEvent(const std::string& name, const Json& properties) {
    // Merging into a copy keeps one event's properties out of the next. Common a=1, b=2 with a
    // given b=3 sends a=1, b=3. Null has to be skipped because update throws for anything but an
    // object, though the copy itself may still be null.
    Json merged = *_commonEventProperties;
    if (!properties.is_null()) {
        merged.update(properties);
    }
    _sdk.LogEvent(name, merged);
}

void AmplitudeTracker::SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) {
    DefaultCommonEventPropertiesFormatter::Instance().Fill(*_commonEventProperties, properties);
}

void AmplitudeTracker::SetUserProperty(const std::string& name, const UserPropertyValue& value) {
    _sdk.SetUserProperty(name, value);
}

void AmplitudeTracker::SetAttribution(const Json& attribution) {
    Json properties;
    for (const auto& [key, value] : attribution.items()) {
        properties[_attributionPrefix + key] = value;
        // A null value goes into the event but does not touch the user property, so an earlier
        // value stays.
        if (!value.is_null()) {
            SetUserProperty(_attributionPrefix + key, ValueText(value));
        }
    }
    const std::string json = Engine::ToText(attribution);
    // The whole attribution is added as text too, and it replaces an attribution entry whose key
    // is "json".
    properties[_attributionPrefix + "json"] = json;
    Engine::Log::Info("Adjust attribution: {}", json);
    TrackEvent("Attribution", properties);
}

void AmplitudeTracker::SetDeeplink(const std::string& link) {
    SetUserProperty(_attributionPrefix + "deeplink", link);
    Engine::Log::Info("{} deeplink complete", _attributionPrefix);
}

void AmplitudeTracker::OnApplicationPause(bool pause) {
    // A paused app may be ended without notice, and unsent banner revenue would then wait for a
    // later run.
    if (pause) {
        _ads.FlushBannerRevenue();
    }
    TrackEvent(pause ? "Application Paused" : "Application Unpaused", nullptr);
}

void AmplitudeTracker::TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) {
    Json properties{{"fire_count", statistics.FireCount},
                    {"package_version", statistics.PackageVersionName},
                    {"state", ToString(statistics.State())},
                    {"success", statistics.Success},
                    {"duration", WholeMilliseconds(statistics.CurrentStateTime())},
                    {"client", statistics.ClientImplementation}};
    // Starting from an array keeps the history a list even when no state was ever set.
    Json history = Json::array();
    for (const auto& [state, time] : statistics.StateChanges()) {
        // Times count from the start of the record, not from the previous state: Loading at 0.5 s
        // and Finished at 1.75 s give 500 and 1750, and the duration is 1750. A state entered
        // twice keeps its last time here, while the history has both.
        properties[fmt::format("state_time_{}", ToString(state))] = WholeMilliseconds(time);
        history.push_back({{"Time", WholeMilliseconds(time)}, {"State", ToString(state)}});
    }
    properties["history"] = Engine::ToText(history);
    TrackEvent("QuorinConfigLoadingStats", properties);
}

void AmplitudeTracker::TrackPurchase(const PurchaseAnalyticsProperties& purchase) {
    const Json properties = EventPropertiesOf(purchase);
    // This call bypasses TrackEvent, so the common properties are not merged in. A subscription is
    // therefore the one purchase that also produces a named event with them.
    _sdk.LogRevenue({.productId = purchase.ProductStoreSpecificId,
                     .quantity = 1,
                     .price = purchase.PriceUsd,
                     .receipt = purchase.Receipt,
                     .receiptSignature = purchase.ReceiptSignature,
                     .revenueType = "purchase"},
                    properties);
    if (purchase.ProductIsSubscription) {
        TrackEvent("Subscription Activation", properties);
    }
}

void AmplitudeTracker::TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& failure) {
    TrackEvent(PurchaseFailedEvent, EventPropertiesOf(failure));
}

void AmplitudeTracker::TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) {
    TrackEvent(StartSubscriptionTrialEvent, EventPropertiesOf(trial));
}

} // namespace Corvane::Framework::Analytics
