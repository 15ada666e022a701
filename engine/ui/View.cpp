/*
 * Fades a named part of a screen, switching its object on before the fade in and off after the
 * fade out.
 */
#include "engine/ui/View.h"

#include "engine/scene/Scenes.h"

namespace Engine {

ENGINE_COMPONENT(View);

View* View::Find(std::string_view name) {
    for (View* view : Scenes::FindComponents<View>(Search::IncludeInactive)) {
        if (view->Object().Name() == name) {
            return view;
        }
    }
    return nullptr;
}

void View::Appear(bool instant) {
    if (!Object().IsActive()) {
        // OnHidden left the phase at Shown, so without this reset a reopened view would not start
        // from hidden.
        Reset(Phase::Hidden);
        Object().SetActive(true);
    }
    BeginShowing(instant);
}

void View::Disappear(bool instant) {
    if (Object().IsActive() && GetPhase() != Phase::Hidden) {
        BeginHiding(instant);
    }
}

void View::OnHidden() {
    // Left whole, for whoever simply switches the object on again.
    Reset(Phase::Shown);
    Object().SetActive(false);
}

} // namespace Engine
