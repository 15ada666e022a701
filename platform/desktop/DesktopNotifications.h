#pragma once

#include "engine/core/Owner.h"
#include "platform/ILocalNotificationsSdk.h"
#include "platform/desktop/StateFile.h"

#include <vector>

namespace Platform {

/// Keeps the schedule in the data folder. What fell due while the game was away is listed on its return.
class DesktopNotifications final : public ILocalNotificationsSdk, public Engine::Owner {
public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    int SystemVersion() const override;
    void SetClearOnForeground(bool clear) override { _clearOnForeground = clear; }
    void Initialize(const NotificationChannel& channel) override;
    bool IsInitialized() const override { return _initialized; }
    bool Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

private:
    Engine::Task<> Start();
    void OnPauseChanged(bool paused);
    void OnReturn();
    Engine::Task<> List(std::vector<LocalNotification> due);
    void SaveSoon();
    void Flush();

    StateFile _file{"notifications"};
    std::vector<LocalNotification> _scheduled;
    Engine::UtcTime _lastSeen; ///< When the game was last known to be in front.
    bool _clearOnForeground = false;
    bool _initialized = false;
    bool _unsaved = false;
    Engine::TaskHandle _starting;
    Engine::TaskHandle _listing;
};

} // namespace Platform
