#pragma once

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Placement.h"

namespace Engine {

class Picture;
class TextureCache;
struct DrawList;
struct PanelStyle;
struct TextRun;
struct TextStyle;
struct Texture;

/// What a drawable draws with, in the coordinates of its own object (y up). It knows where those lie on the screen,
/// under the camera or a canvas alike, and rasterises each thing at about the size it will have there.
class Painter {
public:
    Painter(const Placement& placement, TextureCache& textures, DrawList& frame)
        : _placement(placement), _textures(textures), _frame(frame) {}

    /// The object's rectangle under a canvas; empty for a plain object of the world.
    const Rect& Area() const { return _placement.area; }

    /// Stretches a picture over `area`, which `transform` then moves, turns, scales or mirrors.
    void DrawPicture(const Picture& picture, const Rect& area, const Color& tint = {}, const Affine& transform = {});
    /// The same, slid to the left by a share of its width; what leaves on one side comes back on the other.
    void DrawWrapped(const Picture& picture, const Rect& area, float offset, const Color& tint = {});
    void DrawPanel(const PanelStyle& style, const Rect& area, const Color& tint = {});
    void DrawText(const TextRun& run, const TextStyle& style, const Color& tint = {});

private:
    bool IsVisible(const Affine& toScreen, const Rect& area, const Color& tint) const;
    float RasterScale(const Affine& toScreen) const;
    const Texture& TextureOf(const Picture& picture, const Rect& area, const Affine& toScreen);
    void Add(const Texture& texture, const Rect& source, const Rect& area, const Affine& toScreen, const Color& tint);

    const Placement& _placement;
    TextureCache& _textures;
    DrawList& _frame;
};

} // namespace Engine
