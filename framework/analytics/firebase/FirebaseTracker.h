/*
 * Declares a tracker module that receives typed reports and has no state of its own. The hub,
 * BasicAnalyticsTracker, casts each registered module to the interface a report belongs to, so the
 * list of base classes decides which calls arrive here.
 */
#pragma once

#include "framework/analytics/hub/Capabilities.h"
#include "framework/services/ads/AdAnalytics.h"
#include "framework/services/consent/IConsentService.h"
#include "framework/services/notifications/INotificationsAnalyticsTracker.h"
#include "framework/services/purchasing/PurchaseAnalytics.h"

namespace Corvane::Framework::Analytics {

/// The Firebase module: ad impressions, consent, the user id, failed purchases, trials and opened notifications.
class FirebaseTracker final : public IAnalyticsTrackerModule,
                              public IAdRevenueAnalyticsTracker,
                              public IConsentTracker,
                              public IUserIdAnalyticsTracker,
                              public IPurchasingAnalyticsTracker,
                              public INotificationsAnalyticsTracker {
public:
    void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) override;
    void TrackConsentStatus(ConsentStatus status) override;
    void SetUserId(const std::string& id) override;
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& failure) override;
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) override;
    void TrackNotificationReceived(const NotificationReceivedAnalyticsProperties& properties) override;

    // These calls arrive and are dropped. The hub sends its named "Purchase" event just to event
    // modules without the purchasing interface, so an empty body here brings no fallback event in
    // its place.
    void TrackPurchase(const PurchaseAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}
    void SetPushToken(const std::string&) override {}
};

} // namespace Corvane::Framework::Analytics
