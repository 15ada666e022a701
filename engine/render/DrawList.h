#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/TextureCache.h"

#include <vector>

namespace Engine {

/// A piece of a texture, put on the screen.
struct Quad {
    const Texture* texture = nullptr;
    /// In the texture's pixels.
    Rect source;
    /// From the texture's pixels to the screen's, both counted from the top left.
    Affine toScreen;
    Pixel tint = 0;
    Rect clip;
};

/// One frame, from back to front: all that the window, or a screenshot, needs to know.
struct DrawList {
    glm::ivec2 size{0};
    /// Filled with the background; the rest of the screen is black.
    Rect viewport;
    Color background;
    std::vector<Quad> quads;
};

/// Draws a frame without a graphics card. SDL's software renderer is no use for this: it neither filters what is
/// turned nor places it between pixels.
Bitmap Composite(const DrawList& frame);

} // namespace Engine
