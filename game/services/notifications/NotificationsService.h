#pragma once

#include "framework/services/notifications/Notifications.h"
#include "game/services/TimeConverter.h"

#include <string>

namespace Tamberlo::Game {

/// Decides which reminders the player gets in the coming hours and days, and in which words. The remote configuration
/// picks one of three schedules; none says the same thing twice in a row.
class NotificationsService final : public Corvane::Framework::Notifications {
public:
    NotificationsService();

private:
    bool CheckNotificationsEnabled() override;
    std::string PrepareText(const std::string& textId) override;
    void CreateNotifications() override;

    void SetD1Notifs(LocalTime now);
    void SetDayNotifs(LocalTime now, int firstDay, bool heedAllLevelsOpened);
    void SetHourNotifs(LocalTime now);
    void SetHeistNotif();
    void SetFirstHoursNotifs();

    LocalTime DayTime(LocalTime now, int day) const;
    void Add(Engine::UtcTime time, const std::string& body);
    void AddUnlessRepeated(Engine::UtcTime time, const std::string& body);

    const LocalTime _sessionStartTime = TimeConverter::Now();
    std::string _lastNotificationBody; ///< Carries over from one refresh to the next.
};

} // namespace Tamberlo::Game
