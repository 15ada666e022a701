/*
 * Passes the payload of an opened local notification on to analytics, marked "local", and to
 * Firebase as a "push_open" event. The single global instance is the tracker that
 * NotificationsService hands to its base class.
 */
#include "game/services/notifications/NotificationsAnalyticsTracker.h"

#include "engine/core/Global.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "game/core/DebugLog.h"
#include "game/core/TestLogic.h"
#include "game/services/analytics/AnalyticCore.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::Game {

NotificationsAnalyticsTracker& NotificationsAnalyticsTracker::Instance() {
    return Engine::Global<NotificationsAnalyticsTracker>();
}

void NotificationsAnalyticsTracker::TrackNotificationReceived(
    const Corvane::Framework::NotificationReceivedAnalyticsProperties& properties) {
    DebugLog("[NotificationsController] OnLocalNotificationOpened {} - {}", properties.NotificationType,
             properties.Payload);
    AnalyticCore::Instance().NotifyReceived("local", properties.Payload);
    // Until the fetch is done the Firebase event is dropped, not kept for later; the analytics
    // call above is made either way.
    if (TestLogic::Instance().Fetched()) {
        Corvane::Framework::FirebaseHelper::LogEvent("push_open", {{"id", properties.Payload}});
    }
}

} // namespace Tamberlo::Game
