#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace Engine {

/// The look of a rounded panel. The lengths share one unit, and all but the shadow lie inside the panel's rectangle.
struct PanelStyle {
    Color top;
    Color bottom;
    Color borderColor;
    float radius = 0;
    float border = 0;
    /// The height of the darker edge underneath, which makes the panel look thick.
    float lip = 0;
    /// How far the soft shadow reaches.
    float shadow = 0;
    /// From 0 to 1: how much light the upper half catches.
    float gloss = 0;

    /// In whole pixels, for a panel of this size in pixels.
    PanelStyle InPixels(float scale, float width, float height) const;

    /// The room that the shadow needs on every side, and the width of each rounded end, shadow included.
    int Margin() const { return static_cast<int>(shadow * 1.5f); }
    int EndWidth() const { return Margin() + static_cast<int>(radius + border + shadow) + 1; }

    /// Rasterises a style that is in pixels, with its margin around it.
    Bitmap Rasterise(int width, int height) const;
};

} // namespace Engine
