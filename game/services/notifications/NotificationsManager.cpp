#include "game/services/notifications/NotificationsManager.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(NotificationsManager);

// There is no notification service to ask.

void NotificationsManager::RefreshNotifications() {}

bool NotificationsManager::GetNotificationsInitialized() const {
    return false;
}

} // namespace Tamberlo::Game
