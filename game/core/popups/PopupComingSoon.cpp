/*
 * Passes the start of the popup's hiding on to EventController, so listeners hear of it before the
 * popup is gone.
 */
#include "game/core/popups/PopupComingSoon.h"

#include "game/core/EventController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(PopupComingSoon);

void PopupComingSoon::Start() {
    GetPopup().HideStarted.Add(this, [] { EventController::Invoke<EventMessage::OnPopupComingSoonClosing>(); });
}

} // namespace Tamberlo::Game
