/*
 * Interface through which push tokens and opened notifications reach analytics.
 */
#pragma once

#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <string>

namespace Corvane::Framework {

struct NotificationReceivedAnalyticsProperties : AnalyticsEventProperties {
    // Notifications sends "local" here.
    std::string NotificationType;
    // For local notifications this is the body's text id, not the text shown.
    std::string Payload;
};

class INotificationsAnalyticsTracker {
public:
    virtual ~INotificationsAnalyticsTracker() = default;

    virtual void SetPushToken(const std::string& token) = 0;
    virtual void TrackNotificationReceived(const NotificationReceivedAnalyticsProperties& properties) = 0;
};

} // namespace Corvane::Framework
