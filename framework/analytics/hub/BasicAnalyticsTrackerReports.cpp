// The hub's typed reports: levels, ads, consent, purchases and notifications.

#include "engine/core/Strings.h"
#include "framework/analytics/hub/BasicAnalyticsTracker.h"
#include "framework/analytics/hub/Durations.h"
#include "framework/analytics/hub/PurchaseEvents.h"
#include "framework/services/runtime/SharedPrefs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

using Engine::Json;

// The level's own custom properties come first, so the fixed fields win where names clash. Level
// 12 without a name is sent as "Level12", and an empty line adds no "levelLine".
Json LevelEvent(const LevelProgressAnalyticsProperties& level) {
    const Json* custom = level.TryGetCustomProperties();
    Json event = custom ? *custom : Json::object();
    event["level"] = level.LevelNumber;
    event["levelName"] = level.LevelName.empty() ? fmt::format("Level{}", level.LevelNumber) : level.LevelName;
    if (!level.LevelLine.empty()) {
        event["levelLine"] = level.LevelLine;
    }
    return event;
}

Json LevelEvent(const LevelFinishedAnalyticsProperties& level, const std::string& reason) {
    // The call with one argument picks the overload above, which supplies the fields that started
    // and finished levels share.
    Json event = LevelEvent(level);
    event["time"] = WholeSeconds(level.LevelTime);
    event["reason"] = reason;
    return event;
}

std::string FormatName(AdFormat format) {
    return Engine::ToUpper(ToString(format));
}

// The placement goes out under two names, so an event can be read by either.
Json AdEvent(const AdImpressionInfo& ad) {
    return {{"type", FormatName(ad.AdFormat)}, {"location", ad.Placement}, {"ad_placement", ad.Placement}};
}

/// Counts one more availability event of the format, over all runs.
int NextAvailabilityCount(AdFormat format) {
    // The key uses the format's text as ToString gives it, not the upper-case name sent in events.
    // Changing that text would start a new count from 1.
    const std::string key = fmt::format("Analytics.AdLoadedCount{}", ToString(format));
    const int count = SharedPrefs::GetInt(key) + 1;
    SharedPrefs::SetInt(key, count);
    return count;
}

} // namespace

void BasicAnalyticsTracker::TrackLevelStarted(const LevelStartedAnalyticsProperties& properties) {
    TrackLevelStarted("Level Start", properties);
}

void BasicAnalyticsTracker::TrackLevelCompleted(const LevelCompletedAnalyticsProperties& properties) {
    TrackLevelCompleted("Level Finish", properties);
}

// Won and lost levels share the default event name; "reason" tells them apart.
void BasicAnalyticsTracker::TrackLevelFailed(const LevelFailedAnalyticsProperties& properties) {
    TrackLevelFailed("Level Finish", properties);
}

void BasicAnalyticsTracker::TrackLevelStarted(const std::string& eventName,
                                              const LevelStartedAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    // Typed calls reach all level modules before the named event goes to any module. Unlike with
    // BroadcastOrSend, a module with both interfaces gets both.
    Broadcast(&ILevelProgressAnalyticsTracker::TrackLevelStarted, properties);
    Broadcast(&IEventAnalyticsTracker::TrackEvent, eventName, LevelEvent(properties));
}

void BasicAnalyticsTracker::TrackLevelCompleted(const std::string& eventName,
                                                const LevelCompletedAnalyticsProperties& properties) {
    // This must come before the refresh, so that the common properties sent ahead of this
    // completion already take it into account.
    _commonEventProperties.SetMaxLevel(properties.LevelNumber);
    RefreshCommonEventProperties();
    Broadcast(&ILevelProgressAnalyticsTracker::TrackLevelCompleted, properties);
    Broadcast(&IEventAnalyticsTracker::TrackEvent, eventName, LevelEvent(properties, "WIN"));
}

void BasicAnalyticsTracker::TrackLevelFailed(const std::string& eventName,
                                             const LevelFailedAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    Broadcast(&ILevelProgressAnalyticsTracker::TrackLevelFailed, properties);
    // The caller's reason replaces "LOSE" when there is one, so a lost level may carry any text
    // here.
    Broadcast(&IEventAnalyticsTracker::TrackEvent, eventName,
              LevelEvent(properties, properties.Reason.empty() ? "LOSE" : properties.Reason));
}

void BasicAnalyticsTracker::TrackAdSdkInitialized() {
    // The time is taken before modules are told, so an ad reported during the broadcast can
    // already be measured from it. Until this call the value is empty, and TrackAdAvailable passes
    // it on like that.
    _adSdkInitializedTime = Engine::Time::UtcNow();
    RefreshCommonEventProperties();
    Broadcast(&IAdSdkInitializedTracker::TrackAdSdkInitialized);
}

void BasicAnalyticsTracker::TrackAdLoaded(const AdAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    // insert() reports true only for a format not seen before by this hub. Three loads of a
    // rewarded ad give one availability report, ahead of the first load, and three load reports.
    if (_availableTracked.insert(properties.AdInfo.AdFormat).second) {
        TrackAdAvailable(properties.AdInfo.AdFormat);
    }
    Broadcast(&IAdStatusAnalyticsTracker::TrackAdLoaded, properties);
}

void BasicAnalyticsTracker::TrackAdAvailable(AdFormat adFormat) {
    Json event; // Made for the first module that needs it, since making it moves the counter.
    // Modules with the typed call get just the format. If there are no others, no event is made
    // and the stored counter does not move.
    ForEachTracker<IAdAvailableTracker, IEventAnalyticsTracker>(
        [&](auto& tracker) { tracker.TrackAdAvailable(adFormat); },
        [&](auto& tracker) {
            // Null means not yet made. Several event modules share the one object, so with 4
            // stored each gets an "eventCount" of 5, not 5, 6 and 7.
            if (event.is_null()) {
                event = {{"type", FormatName(adFormat)},
                         {"time_from_sdk_init", SecondsSince(_adSdkInitializedTime)},
                         {"eventCount", NextAvailabilityCount(adFormat)}};
            }
            tracker.TrackEvent("Ad available", event);
        });
}

void BasicAnalyticsTracker::TrackAdCalled(const AdShownAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    BroadcastOrSend("Ad called", AdEvent(properties.AdInfo), &IAdStatusAnalyticsTracker::TrackAdCalled, properties);
}

void BasicAnalyticsTracker::TrackAdShown(const AdShownAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    const auto* rewarded = dynamic_cast<const RewardedAdShownAnalyticsEventProperties*>(&properties);
    // Both the type and the format must fit, since only the rewarded type carries the total. The
    // count is sent ahead of the "Ad shown" report. It goes straight to the modules, past the
    // hub's cache, so OnConfigInitialized does not repeat it.
    if (rewarded && properties.AdInfo.AdFormat == AdFormat::Rewarded) {
        ForEachTracker<IUserPropertiesAnalyticsTracker>(
            [&](auto& tracker) { tracker.SetUserProperty("rewardAdCount", rewarded->TotalRewardedAdsCount); });
    }
    BroadcastOrSend("Ad shown", AdEvent(properties.AdInfo), &IAdStatusAnalyticsTracker::TrackAdShown, properties);
}

void BasicAnalyticsTracker::TrackAdClicked(const AdAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    // Clicks, like loads, closings and revenue, go to modules with the typed call alone; other
    // event modules get no named event.
    Broadcast(&IAdStatusAnalyticsTracker::TrackAdClicked, properties);
}

void BasicAnalyticsTracker::TrackAdClosed(const AdShownAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    Broadcast(&IAdStatusAnalyticsTracker::TrackAdClosed, properties);
}

void BasicAnalyticsTracker::TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) {
    RefreshCommonEventProperties();
    Broadcast(&IAdRevenueAnalyticsTracker::TrackAdRevenue, properties);
}

void BasicAnalyticsTracker::TrackConsentStatus(ConsentStatus status) {
    // There is no refresh here: the status goes out alone, and modules keep the common properties
    // of the last refresh.
    Broadcast(&IConsentTracker::TrackConsentStatus, status);
}

void BasicAnalyticsTracker::TrackPurchase(const PurchaseAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    // A module with the purchasing interface gets only the typed call, even if it does nothing
    // with it, as in FirebaseTracker. The event properties are built once for all the others.
    BroadcastOrSend("Purchase", EventPropertiesOf(properties), &IPurchasingAnalyticsTracker::TrackPurchase, properties);
}

void BasicAnalyticsTracker::TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    BroadcastOrSend(PurchaseFailedEvent, EventPropertiesOf(properties),
                    &IPurchasingAnalyticsTracker::TrackPurchaseFailed, properties);
}

void BasicAnalyticsTracker::TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    BroadcastOrSend(StartSubscriptionTrialEvent, EventPropertiesOf(properties),
                    &IPurchasingAnalyticsTracker::TrackStartSubscriptionTrial, properties);
}

void BasicAnalyticsTracker::AddPurchasesCount(int count) {
    // Only the count is passed on. The hub keeps no total, and event modules hear nothing of it.
    Broadcast(&IPurchasingAnalyticsTracker::AddPurchasesCount, count);
}

void BasicAnalyticsTracker::SetPushToken(const std::string& token) {
    // Initialize asks for the token, and it arrives here through a callback. It is not stored, so
    // a module registered afterwards does not get it from the hub.
    Broadcast(&INotificationsAnalyticsTracker::SetPushToken, token);
}

void BasicAnalyticsTracker::TrackNotificationReceived(const NotificationReceivedAnalyticsProperties& properties) {
    RefreshCommonEventProperties();
    // Only notification modules hear of this; there is no named event for the rest.
    Broadcast(&INotificationsAnalyticsTracker::TrackNotificationReceived, properties);
}

} // namespace Corvane::Framework::Analytics
