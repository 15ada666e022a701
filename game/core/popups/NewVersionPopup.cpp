/*
 * A click on the update button opens the store page and closes the popup at once.
 */
#include "game/core/popups/NewVersionPopup.h"

#include "game/core/Links.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(NewVersionPopup);

void NewVersionPopup::Start() {
    _updateBt->Clicked.Add(this, [this] {
        OpenLink(Link::StorePage);
        GetPopup().HideAtOnce();
    });
}

} // namespace Tamberlo::Game
