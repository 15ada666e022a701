#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "platform/ILocalNotificationsSdk.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Framework {

struct NotificationsListItem {
    Engine::UtcTime time;
    std::string titleId;
    std::string textId;
};

/// The device side of the scheduler: collects notifications by text id and hands them to the device in one go.
class EngineMobileNotificationsService final : public Engine::Owner {
public:
    /// `prepareText` turns a text id into what the player reads.
    explicit EngineMobileNotificationsService(std::function<std::string(const std::string&)> prepareText);

    bool Initialized() const { return _sdk.IsInitialized(); }
    void Init();

    /// Empties the list and cancels what the device has scheduled.
    void ClearNotifications();
    void AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId);
    void ApplyNotifications();

    /// Raised with the body's text id when the player opens a notification.
    Engine::Event<const std::string&> NotificationReceived;

private:
    void ScheduleNotification(const Platform::LocalNotification& notification);
    void OnLocalNotificationDelivered(const Platform::LocalNotification& notification);

    Platform::ILocalNotificationsSdk& _sdk;
    std::function<std::string(const std::string&)> _prepareText;
    std::vector<NotificationsListItem> _notifications;
    bool _logNotifications = true;
};

} // namespace Corvane::Framework
