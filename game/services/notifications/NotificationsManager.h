#pragma once

#include "game/core/MonoSingleton.h"
#include "game/services/notifications/NotificationsService.h"

#include <optional>

namespace Tamberlo::Game {

/// Owns the schedule of local notifications.
class NotificationsManager : public MonoSingleton<NotificationsManager> {
public:
    /// Schedules the reminders anew.
    void RefreshNotifications();
    bool GetNotificationsInitialized() const;

    void OnApplicationPause(bool paused) override;

private:
    void InitSingleton() override;

    std::optional<NotificationsService> _notificationsService;
};

} // namespace Tamberlo::Game
