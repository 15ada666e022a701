/*
 * Both functions open the same popup with the instant option; the one for levels then switches it
 * to its loading form.
 */
#include "game/level/flow/Shutter.h"

#include "engine/ui/Popup.h"
#include "game/core/popups/ShutterPopup.h"

namespace Tamberlo::Game {

namespace {

ShutterPopup& OpenShutter() {
    return *Engine::Popup::Show<ShutterPopup>(ShutterPopup::Name, {.instant = true});
}

} // namespace

void ShowShutter() {
    OpenShutter();
}

void ShowLevelLoadingShutter() {
    OpenShutter().SetAsLevelLoadingShutter();
}

} // namespace Tamberlo::Game
