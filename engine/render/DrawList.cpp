/*
 * Blends a frame's quads into a bitmap, in list order, so that later ones cover earlier ones. Each
 * quad is walked by the screen pixels it covers; the inverse of its transform leads from each back
 * to a point of the texture, which is sampled, tinted and blended.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Pixel Tinted(Pixel pixel, Pixel tint) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The 1 added lets a full tint change nothing: 200 * 256 >> 8 is 200, where 200 * 255 >> 8
        // would be 199.
        result |= ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
    }
    return result;
}

Pixel Between(Pixel from, Pixel to, std::uint32_t share) {
    // Fading rounds down, so halving 255 twice would give 127 + 127 = 254; equal pixels skip that
    // and stay exact.
    return from == to ? from : Faded(from, 256 - share) + Faded(to, share);
}

/// Bilinear, for a point at least half a pixel inside the bitmap.
Pixel Sample(const Bitmap& bitmap, float u, float v) {
    // In 256ths of a texel, counted from the first texel's centre: u = 3.5 gives 768, texel 3 with
    // no fraction. The upper limit leaves a neighbour to the right to blend with.
    const int x = std::clamp(static_cast<int>(u * 256 - 127.5f), 0, (bitmap.Width() - 1) * 256 - 1);
    const int y = std::clamp(static_cast<int>(v * 256 - 127.5f), 0, (bitmap.Height() - 1) * 256 - 1);
    const Pixel* above = bitmap.Row(y >> 8) + (x >> 8);
    const Pixel* below = above + bitmap.Width();
    // A texture that lands pixel for pixel is sampled at its texels' centres.
    const std::uint32_t across = x & 0xff;
    const Pixel top = across ? Between(above[0], above[1], across) : above[0];
    if ((y & 0xff) == 0) {
        return top;
    }
    return Between(top, across ? Between(below[0], below[1], across) : below[0], y & 0xff);
}

/// The first pixel whose centre is not before the edge.
int FirstPixel(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

void Draw(const Quad& quad, Bitmap& target) {
    const Rect screen{{0, 0}, {target.Width(), target.Height()}};
    const Rect area = screen.Intersection(quad.clip).Intersection(quad.toScreen.Bounds(quad.source));
    // Leaving here also keeps an upright quad scaled to nothing from reaching the inverse, which
    // would divide by zero.
    if (area.IsEmpty()) {
        return;
    }
    // An upright quad fills its bounds; testing its pixels again could only open seams through rounding.
    const bool upright = quad.toScreen.IsUpright();
    const Affine toTexture = quad.toScreen.Inverse();
    // Both edges round alike, so quads that meet at 10.5 share no pixel: the left one ends with 9,
    // the right one starts with 10.
    const int left = FirstPixel(area.min.x);
    const int width = FirstPixel(area.max.x) - left;
    for (int y = FirstPixel(area.min.y); y < FirstPixel(area.max.y); ++y) {
        const glm::vec2 start = toTexture * (glm::vec2(left, y) + 0.5f);
        Pixel* row = target.Row(y) + left;
        for (int x = 0; x < width; ++x) {
            // Multiplied afresh from the row's start, so that rounding errors do not add up along
            // a wide row.
            const float u = start.x + toTexture.xAxis.x * static_cast<float>(x);
            const float v = start.y + toTexture.xAxis.y * static_cast<float>(x);
            if (!upright && !quad.source.Contains({u, v})) {
                continue;
            }
            if (const Pixel pixel = Sample(quad.texture->pixels, u, v)) {
                row[x] = Over(quad.tint == 0xffffffff ? pixel : Tinted(pixel, quad.tint), row[x]) | 0xff000000;
            }
        }
    }
}

} // namespace

Bitmap Composite(const DrawList& frame) {
    Bitmap target(frame.size.x, frame.size.y, 0xff000000);
    for (int y = 0; y < target.Height(); ++y) {
        // Only the viewport's left and right edges count here, and they must lie within the frame.
        std::fill(target.Row(y) + FirstPixel(frame.viewport.min.x), target.Row(y) + FirstPixel(frame.viewport.max.x),
                  ToPixel(frame.background.WithAlpha(1)));
    }
    for (const Quad& quad : frame.quads) {
        Draw(quad, target);
    }
    return target;
}

} // namespace Engine
