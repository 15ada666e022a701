/*
 * Rasterises rounded panels by measuring, for each pixel, the signed distance to a few nested
 * rounded rectangles and turning it into coverage. InPixels has to come first, since Rasterise
 * takes its lengths as pixels. Rasterise then layers paint, gloss, border and lip, cuts the result
 * to the outline and lays the shadow behind it.
 */
#include "engine/render/PanelStyle.h"

#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// From a point to the outline of a rounded rectangle; negative inside.
float Distance(glm::vec2 point, const Rect& box, float radius) {
    // Callers pass the radius less the border, which can fall below zero, and a small box cannot
    // hold a large radius.
    radius = std::max(0.0f, std::min({radius, box.Width() / 2, box.Height() / 2}));
    // Both are measured from the centre of the nearest corner's arc. Where both are positive the
    // arc decides, elsewhere the nearest straight side.
    const float x = std::max(box.min.x - point.x, point.x - box.max.x) + radius;
    const float y = std::max(box.min.y - point.y, point.y - box.max.y) + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

// Fades over one pixel across the outline: a distance of 0 gives 0.5, and -0.5 or less gives 1.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

/// Darker and more saturated, as paint is in the shade.
Color Shaded(const Color& color) {
    const auto shade = [](float channel) { return std::pow(channel, 1.5f) * 0.76f; };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

} // namespace

PanelStyle PanelStyle::InPixels(float scale, float width, float height) const {
    PanelStyle style = *this;
    // A length above zero keeps at least one pixel: a border of 2 at scale 0.2 comes to 0.4,
    // rounds to 0 and is raised to 1.
    for (float* length : {&style.radius, &style.border, &style.lip, &style.shadow}) {
        *length = *length > 0 ? std::clamp(std::round(*length * scale), 1.0f, 1024.0f) : 0;
    }
    style.radius = std::min(style.radius, std::ceil(std::min(width, height) / 2));
    return style;
}

Bitmap PanelStyle::Rasterise(int width, int height) const {
    Bitmap bitmap(width + 2 * Margin(), height + 2 * Margin());
    const Rect whole{glm::vec2(Margin()), glm::vec2(width + Margin(), height + Margin())};
    const Rect cast{whole.min + glm::vec2(0, shadow / 2), whole.max + glm::vec2(0, shadow / 2)};
    const Rect rim{whole.min, whole.max - glm::vec2(0, lip)};
    const Rect face = rim.Grown(glm::vec2(-border));
    const float inset = std::min(radius, face.Height()) * 0.16f;
    const Rect shine = face.Grown(glm::vec2(-inset));
    const Color lipColor = Shaded(border > 0 ? borderColor : bottom);

    for (int y = 0; y < bitmap.Height(); ++y) {
        const float down = std::clamp((static_cast<float>(y) - face.min.y) / std::max(face.Height(), 1.0f), 0.0f, 1.0f);
        const Color paint = Mix(top, bottom, down);
        const float light = gloss * std::max(0.0f, 0.5f - down * 0.8f);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const glm::vec2 point = glm::vec2(x, y) + 0.5f;
            Color color = Mix(paint, Color().WithAlpha(paint.a),
                              light * Coverage(Distance(point, shine, radius - border - inset)));
            if (border > 0) {
                color = Mix(color, borderColor, 1 - Coverage(Distance(point, face, radius - border)));
            }
            // The rim and the whole share their top edge, so without the test for the lower half
            // the lip's colour would bleed into the smoothed top corners.
            if (lip > 0 && point.y > rim.Centre().y) {
                color = Mix(color, lipColor, 1 - Coverage(Distance(point, rim, radius)));
            }
            const float inside = Coverage(Distance(point, whole, radius));
            Pixel pixel = ToPixel(color.WithAlpha(color.a * inside));
            if (shadow > 0 && inside < 1) {
                // Fades from full at `shadow` pixels inside the cast outline to none at `shadow`
                // pixels outside it. The cast lies shadow / 2 lower, so it reaches 1.5 times
                // shadow below the panel, the room that Margin gives.
                const float dark = std::clamp(0.5f - Distance(point, cast, radius) / (2 * shadow), 0.0f, 1.0f);
                pixel = Over(pixel, ToPixel({0.1f, 0.04f, 0.22f, 0.36f * dark * dark * (3 - 2 * dark)}));
            }
            bitmap.Row(y)[x] = pixel;
        }
    }
    return bitmap;
}

} // namespace Engine
