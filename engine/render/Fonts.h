#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

#include <string>

namespace Engine {

/// The look of lettering. The lengths share one unit.
struct TextStyle {
    Color color;
    Color outlineColor{0, 0, 0, 1};
    float size = 48;
    float outline = 0;
    /// Thickens every stroke, as a share of the size.
    float weight = 0;
};

/// The one typeface and the emoji font. For the main thread.
namespace Fonts {

/// How far above the baseline a line has its middle, as a share of the size.
inline constexpr float Middle = 0.36f;

/// The width of a line of UTF-8 at size 1, in letters thickened by `weight`. Where two glyphs would come too close,
/// with their ink all but touching or a mark taken for part of a letter, they are set further apart, here and in
/// RasteriseText alike.
float Measure(const std::string& line, float weight = 0);
/// Rasterises a line in a style that is in pixels. The middle of the bitmap is the middle of the line.
Bitmap RasteriseText(const std::string& line, const TextStyle& style);

bool HasEmoji(const std::string& emoji);
/// At the one size the font has, a little wider than high.
Bitmap RasteriseEmoji(const std::string& emoji);

} // namespace Fonts
} // namespace Engine
