#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <string>

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string body;
    Engine::UtcTime deliveryTime;
    std::string data; ///< Comes back when the player opens the notification.
    std::string smallIcon;
    std::string largeIcon;
    std::string group;
};

/// The device's local notifications.
class ILocalNotificationsSdk {
public:
    virtual ~ILocalNotificationsSdk() = default;

    /// The version of the system's SDK. Throws when it cannot be read.
    virtual int SystemVersion() const = 0;
    /// Whether a return to the foreground cancels what is scheduled.
    virtual void SetClearOnForeground(bool clear) = 0;

    /// Ends on a later frame, when `IsInitialized` turns true.
    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual bool IsInitialized() const = 0;

    /// False where the device cannot show notifications.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;

    Engine::Event<const LocalNotification&> Opened;
};

} // namespace Platform
