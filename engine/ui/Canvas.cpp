/*
 * Maps canvas units, counted from the centre with y upwards, to viewport pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

ENGINE_COMPONENT(Canvas);

void Canvas::Adjust(Placement& placement) const {
    const Rect viewport = Screen::Viewport();
    // With the default reference, a viewport of 1080 by 2400 gives min(1, 1.25) = 1 and an area of
    // 1080 by 2400.
    const float scale = std::min(viewport.Width() / _reference.x, viewport.Height() / _reference.y);
    placement.toScreen = Affine::From(viewport.Centre(), 0, {scale, -scale});
    placement.area = Rect::Around({0, 0}, viewport.Size() / scale);
    placement.clip = viewport;
    placement.restingScale = scale;
    placement.layer = _order;
    placement.opensCanvas = true;
    placement.order = 0;
}

} // namespace Engine
