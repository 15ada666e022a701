/*
 * Combines the control's own switches with the interactivity of its placement.
 */
#include "engine/ui/Control.h"

#include "engine/render/Screen.h"

namespace Engine {

bool Control::TakesInput() const {
    return _interactable && IsActiveAndEnabled() && Screen::PlacementOf(Object()).interactive;
}

} // namespace Engine
