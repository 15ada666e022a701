/*
 * Translates the hub's calls into FirebaseHelper calls and keeps no state of its own. An ad
 * impression becomes two events, while failed purchases and trials use the shared event names and
 * property sets, as in AmplitudeTracker.
 */
#include "framework/analytics/firebase/FirebaseTracker.h"

#include "engine/core/Log.h"
#include "framework/analytics/hub/PurchaseEvents.h"
#include "framework/services/firebase/FirebaseHelper.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

/// In the order of AdFormat.
constexpr const char* ImpressionEvents[]{"BAN", "INT", "REW"};

} // namespace

void FirebaseTracker::TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) {
    const AdImpressionInfo& ad = properties.AdInfo;
    const std::string format(ToString(ad.AdFormat));
    Engine::Log::Info("[FirebaseTracker] TrackAdRevenue - {} {}", format, ad.Revenue);
    // The format's number is the index into the names, so a new AdFormat needs an entry at the
    // same position, or this reads past the array.
    FirebaseHelper::LogEvent(ImpressionEvents[static_cast<int>(ad.AdFormat)]);
    // The currency is fixed, so the revenue has to be in US dollars already.
    FirebaseHelper::LogEventAdImpression(properties.AdPlatform, ad.NetworkName, ad.AdUnitIdentifier, format, "USD",
                                         ad.Revenue);
}

// The status is reduced to yes or no, so any finer distinction is lost here.
void FirebaseTracker::TrackConsentStatus(ConsentStatus status) {
    FirebaseHelper::SetConsent(IsGranted(status));
}

void FirebaseTracker::SetUserId(const std::string& id) {
    FirebaseHelper::SetUserId(id);
}

void FirebaseTracker::TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& failure) {
    FirebaseHelper::LogEvent(PurchaseFailedEvent, EventPropertiesOf(failure));
}

void FirebaseTracker::TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) {
    FirebaseHelper::LogEvent(StartSubscriptionTrialEvent, EventPropertiesOf(trial));
}

// Only the fact is logged; the notification's properties are ignored.
void FirebaseTracker::TrackNotificationReceived(const NotificationReceivedAnalyticsProperties&) {
    FirebaseHelper::LogEvent("push_open");
}

} // namespace Corvane::Framework::Analytics
