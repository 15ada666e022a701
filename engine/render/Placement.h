#pragma once

#include "engine/render/Geometry.h"

namespace Engine {

/// Where and how an object appears. Each object starts from its parent's.
struct Placement {
    /// From the object's coordinates (y up) to screen pixels (y down).
    Affine toScreen;
    /// The object's rectangle, in its own coordinates.
    Rect area;
    /// In screen pixels.
    Rect clip;
    float opacity = 1;
    /// Pixels per unit while nothing is being scaled; what is drawn at this scale is sharp to the pixel.
    float restingScale = 1;
    /// Higher layers are in front; within one, later canvases; within one, higher orders; within one of those, later
    /// objects. So an order lifts an object only on its own canvas, never over a popup that opened after its own.
    int layer = 0;
    int canvas = 0;
    int order = 0;
    /// Set by a canvas, so that the screen counts it: canvases are numbered in the order they are met.
    bool opensCanvas = false;
    /// While false, controls still catch the pointer but do not answer it.
    bool interactive = true;

    glm::vec2 CentreOnScreen() const { return toScreen * area.Centre(); }
    void ClipToArea() { clip = clip.Intersection(toScreen.Bounds(area)); }
    /// Moves, turns and scales how the object appears, about its centre, and leaves its own transform alone.
    void Nudge(glm::vec2 shift, float degrees, float scale) {
        toScreen =
            toScreen * Affine::From(area.Centre() + shift, degrees, glm::vec2(scale)) * Affine::From(-area.Centre());
    }
    bool Covers(glm::vec2 pixel) const { return clip.Contains(pixel) && area.Contains(toScreen.Inverse() * pixel); }
};

} // namespace Engine
