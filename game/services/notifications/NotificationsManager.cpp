/*
 * Keeps the notifications service in an optional that InitSingleton fills, and forwards calls to
 * it. Before that, a refresh or a pause does nothing and the service counts as not initialized.
 */
#include "game/services/notifications/NotificationsManager.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(NotificationsManager);

void NotificationsManager::RefreshNotifications() {
    if (_notificationsService) {
        _notificationsService->RefreshNotifications();
    }
}

bool NotificationsManager::GetNotificationsInitialized() const {
    return _notificationsService && _notificationsService->Initialized();
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (_notificationsService) {
        _notificationsService->OnApplicationPause(paused);
    }
}

void NotificationsManager::InitSingleton() {
    Object().KeepAcrossLoads();
    _notificationsService.emplace();
}

} // namespace Tamberlo::Game
