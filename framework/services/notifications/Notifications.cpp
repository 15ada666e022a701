/*
 * Keeps the device's schedule current by rebuilding it: a refresh clears it, has the game add its
 * entries through CreateNotifications and applies them. Each added entry can bring the next
 * refresh forward, and the timer then calls RefreshNotifications, which starts the cycle anew.
 */
#include "framework/services/notifications/Notifications.h"

#include "engine/core/Log.h"
#include "platform/Sdk.h"

namespace Corvane::Framework {
namespace {

constexpr auto RefreshTimeOffset = 1min;
constexpr auto ShortestRefreshInterval = 30s;
constexpr int FirstVersionThatAsks = 33;

int ReadSystemVersion() {
    try {
        return Platform::Sdk<Platform::ILocalNotificationsSdk>().SystemVersion();
    } catch (const std::exception& error) {
        Engine::Log::Info("[AbstractNotifications] Failed to get Android SDK version: {}", error.what());
        // Zero lies below FirstVersionThatAsks, so after a failure the system counts as one that
        // does not ask. The caller keeps this answer and does not read again.
        return 0;
    }
}

} // namespace

Notifications::Notifications(INotificationsAnalyticsTracker* analyticsTracker)
    : _analyticsTracker(analyticsTracker),
      _localNotificationsService([this](const std::string& textId) { return PrepareText(textId); }),
      _timer(ShortestRefreshInterval, false, [this] { RefreshNotifications(); }) {
    _localNotificationsService.NotificationReceived.Add(this, &Notifications::OnLocalNotificationReceived);
}

void Notifications::Initialize() {
    if (!Initialized() && CheckNotificationsEnabled()) {
        Engine::Log::Info("[NotificationsManager] InitNotifications");
        _localNotificationsService.Init();
    }
}

void Notifications::RefreshNotifications() {
    Initialize();
    // Just after the first Initialize the SDK may not be ready; this refresh then schedules
    // nothing, and a later one has to.
    if (Initialized()) {
        // Must precede CreateNotifications, or the old refresh time would make UpdateRefreshTime
        // ignore the new entries that lie after it.
        _refreshTime.reset();
        ClearNotifications();
        CreateNotifications();
        ApplyNotifications();
    }
}

void Notifications::OnApplicationPause(bool pause) {
    if (pause && Initialized() && CheckNotificationsEnabled()) {
        RefreshNotifications();
    }
}

void Notifications::AddNotification(Engine::UtcTime time, const std::string& titleId, const std::string& textId) {
    if (Initialized()) {
        UpdateRefreshTime(time);
        _localNotificationsService.AddNotification(time, titleId, textId);
    }
}

void Notifications::AddNotification(int hours, const std::string& titleId, const std::string& textId) {
    // With DevMode, 24 hours become 24 minutes.
    AddNotification(Engine::Time::UtcNow() + hours * (DevMode ? 1min : 60min), titleId, textId);
}

bool Notifications::CheckSystemAsksPermissions() {
    if (!_androidSdkVersion) {
        _androidSdkVersion = ReadSystemVersion();
    }
    return *_androidSdkVersion >= FirstVersionThatAsks;
}

void Notifications::UpdateRefreshTime(Engine::UtcTime time) {
    if (_refreshTime && time >= *_refreshTime) {
        return;
    }
    _refreshTime = time - RefreshTimeOffset;
    const Engine::Seconds wait = *_refreshTime - Engine::Time::UtcNow();
    // An entry 10 minutes away gives a wait of 9 minutes. One 90 seconds away would give 30
    // seconds, and a near one even a negative wait; a wait of a minute or less becomes the
    // shortest interval, so refreshes cannot follow each other without a pause.
    _timer.Interval = wait > RefreshTimeOffset ? wait : ShortestRefreshInterval;
    _timer.Start();
}

void Notifications::OnLocalNotificationReceived(const std::string& payload) {
    if (_analyticsTracker) {
        _analyticsTracker->TrackNotificationReceived({{}, "local", payload});
    }
    LocalNotificationReceived.Raise(payload);
}

} // namespace Corvane::Framework
