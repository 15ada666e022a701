/*
 * Collects notifications as text ids and, on ApplyNotifications, turns them into texts and
 * schedules them in order of time. Applying does not empty the list, so whoever rebuilds the
 * schedule has to call ClearNotifications first, or the old entries are handed over again. Adding
 * and applying do nothing until the SDK is initialised. In the other direction, a notification
 * that the player opens comes back from the SDK and is raised as NotificationReceived.
 */
#include "framework/services/notifications/EngineMobileNotificationsService.h"

#include "engine/core/Log.h"
#include "framework/services/runtime/TimestampUtil.h"
#include "platform/Sdk.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace Corvane::Framework {
namespace {

constexpr auto ChannelId = "Default";
constexpr auto SmallIcon = "icon_1";
constexpr auto LargeIcon = "icon_common";

std::string ReportLine(const Platform::LocalNotification& notification) {
    const Engine::UtcTime time = notification.deliveryTime;
    // The local offset at the delivery time is added and the sum printed as if it were UTC, which
    // shows the local clock: 10:00 UTC at an offset of two hours prints as 12:00.
    const std::time_t local = TimestampUtil::GetTimestamp(time + Engine::Time::LocalOffset(time));
    // Dividing by a fractional hour keeps the fraction: 90 minutes give 1.5.
    const double hoursFromNow = (time - Engine::Time::UtcNow()) / 1.0h;
    return fmt::format("{:%d.%m.%Y %H:%M:%S} - {:.1f} - {} - {}\n", fmt::gmtime(local), hoursFromNow,
                       notification.title, notification.body);
}

} // namespace

EngineMobileNotificationsService::EngineMobileNotificationsService(
    std::function<std::string(const std::string&)> prepareText)
    : _sdk(Platform::Sdk<Platform::ILocalNotificationsSdk>()), _prepareText(std::move(prepareText)) {
    _sdk.SetClearOnForeground(true);
    _sdk.Opened.Add(this, &EngineMobileNotificationsService::OnLocalNotificationDelivered);
}

void EngineMobileNotificationsService::Init() {
    Engine::Log::Info("[EngineMobileNotificationsService] InitNotifications");
    _sdk.Initialize({ChannelId, "Default Game Channel", "Generic notifications"});
}

void EngineMobileNotificationsService::ClearNotifications() {
    // The list is emptied even while the SDK is not ready; only the cancelling needs it.
    _notifications.clear();
    if (Initialized()) {
        _sdk.CancelAll();
    }
}

void EngineMobileNotificationsService::AddNotification(Engine::UtcTime time, const std::string& titleId,
                                                       const std::string& textId) {
    // The text id serves as both the body's source and the payload, so an entry without one is
    // refused. An empty title id is accepted.
    if (Initialized() && !textId.empty()) {
        _notifications.push_back({time, titleId, textId});
    }
}

void EngineMobileNotificationsService::ApplyNotifications() {
    if (!Initialized()) {
        return;
    }
    std::ranges::sort(_notifications, {},
                      [](const NotificationsListItem& item) { return TimestampUtil::GetTimestamp(item.time); });
    std::string report = "NOTIFICATIONS:\n";
    for (const auto& [time, titleId, textId] : _notifications) {
        // The unprepared text id travels along as the notification's data, so that the handler
        // below gets the id and not the text the player saw.
        const Platform::LocalNotification notification{
            _prepareText(titleId), _prepareText(textId), time, textId, SmallIcon, LargeIcon, ChannelId};
        ScheduleNotification(notification);
        if (_logNotifications) {
            report += ReportLine(notification);
        }
    }
    // The full report is logged by the first run only: the exchange clears the flag, and later
    // runs neither build nor print it.
    Engine::Log::Info("{}", std::exchange(_logNotifications, false) ? report : "NOTIFICATIONS SCHEDULED");
}

void EngineMobileNotificationsService::ScheduleNotification(const Platform::LocalNotification& notification) {
    // The id was not empty, but the prepared text can be. Such an entry is skipped and the rest
    // are still scheduled, though the report lists it as well.
    if (notification.body.empty()) {
        Engine::Log::Info("[EngineMobileNotificationsService] ScheduleNotification - text is null");
    } else if (!_sdk.Schedule(notification)) {
        Engine::Log::Info("[EngineMobileNotificationsService] ScheduleNotification - failed to create a notification "
                          "for current platform");
    }
}

void EngineMobileNotificationsService::OnLocalNotificationDelivered(const Platform::LocalNotification& notification) {
    Engine::Log::Info("[EngineMobileNotificationsService] OnLocalNotificationOpened {}", notification.title);
    NotificationReceived.Raise(notification.data);
}

} // namespace Corvane::Framework
