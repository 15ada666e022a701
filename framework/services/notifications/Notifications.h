#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"
#include "framework/services/notifications/EngineMobileNotificationsService.h"
#include "framework/services/notifications/INotificationsAnalyticsTracker.h"
#include "framework/services/runtime/FrameRateDrivenTimer.h"
#include "framework/services/runtime/IOnApplicationPauseListener.h"

#include <optional>
#include <string>

namespace Corvane::Framework {

/// Schedules a game's local notifications. The whole schedule is rebuilt on request, when the game goes to the
/// background, and shortly before the earliest one is due, so that no reminder reaches someone who is still playing.
class Notifications : public IOnApplicationPauseListener, public Engine::Owner {
public:
    bool Initialized() const { return _localNotificationsService.Initialized(); }
    /// Starts the device side, if notifications are enabled. It is ready some frames later.
    void Initialize();

    void RefreshNotifications();
    void ApplyNotifications() { _localNotificationsService.ApplyNotifications(); }
    void ClearNotifications() { _localNotificationsService.ClearNotifications(); }
    void OnApplicationPause(bool pause) override;

    /// Raised with the body's text id when the player opens a notification.
    Engine::Event<const std::string&> LocalNotificationReceived;
    /// Makes delays given in hours count minutes.
    bool DevMode = false;

protected:
    /// The tracker may be null.
    explicit Notifications(INotificationsAnalyticsTracker* analyticsTracker);

    /// Adds every notification that the game wants now.
    virtual void CreateNotifications() = 0;
    virtual bool CheckNotificationsEnabled() { return true; }
    virtual std::string PrepareText(const std::string& textId) { return textId; }

    void AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId);
    void AddNotification(int hours, const std::string& titleId, const std::string& textId);

    /// Whether initialising makes the system ask the player for permission.
    bool CheckSystemAsksPermissions();

private:
    void UpdateRefreshTime(Engine::UtcTime time);
    void OnLocalNotificationReceived(const std::string& payload);

    INotificationsAnalyticsTracker* _analyticsTracker;
    EngineMobileNotificationsService _localNotificationsService;
    FrameRateDrivenTimer _timer;
    std::optional<Engine::UtcTime> _refreshTime;
    std::optional<int> _androidSdkVersion;
};

} // namespace Corvane::Framework
