#pragma once

#include "game/core/MonoSingleton.h"

namespace Tamberlo::Game {

/// Owns the schedule of local notifications.
class NotificationsManager : public MonoSingleton<NotificationsManager> {
public:
    /// Schedules the reminders anew.
    void RefreshNotifications();
    bool GetNotificationsInitialized() const;

private:
    void InitSingleton() override { Object().KeepAcrossLoads(); }
};

} // namespace Tamberlo::Game
