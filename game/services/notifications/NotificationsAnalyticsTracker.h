#pragma once

#include "framework/services/notifications/INotificationsAnalyticsTracker.h"

namespace Tamberlo::Game {

/// Reports that the player has opened a reminder.
class NotificationsAnalyticsTracker final : public Corvane::Framework::INotificationsAnalyticsTracker {
public:
    static NotificationsAnalyticsTracker& Instance();

    /// The push service keeps its own token.
    void SetPushToken(const std::string& /*token*/) override {}
    void
    TrackNotificationReceived(const Corvane::Framework::NotificationReceivedAnalyticsProperties& properties) override;
};

} // namespace Tamberlo::Game
