/*
 * Multiplies its alpha into the opacity already there, so fades compound.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Adjust(Placement& placement) const {
    placement.opacity *= _alpha;
    if (_clip) {
        placement.ClipToArea();
    }
}

} // namespace Engine
