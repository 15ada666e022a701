/*
 * Simulates the store's update check through settings, and the update itself through a sheet that
 * freezes the game.
 */
#include "platform/desktop/DesktopAppUpdate.h"

#include "engine/core/Settings.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

namespace Platform {

Engine::Task<AppUpdateInfo> DesktopAppUpdate::GetAppUpdateInfo() {
    // "cancel" is reported with the same error as "fail", since only Ok passes.
    if (co_await Answer("appUpdate.check") != Outcome::Ok) {
        co_return {.error = "ErrorApiNotAvailable"};
    }
    co_return {.availability = Engine::Settings::GetBool("desktop.appUpdate.available")
                                   ? UpdateAvailability::UpdateAvailable
                                   : UpdateAvailability::UpdateNotAvailable};
}

Engine::Task<> DesktopAppUpdate::StartImmediateUpdate(AppUpdateOptions /*options*/) {
    Sheet sheet("SheetUpdate");
    sheet.FreezeGame();
    // The choice is not looked at: whichever button is pressed, the task ends normally and nothing
    // has changed.
    co_await sheet.Choice();
}

} // namespace Platform
