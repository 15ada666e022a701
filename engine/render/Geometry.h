#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

/// An upright rectangle.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect Around(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at a share of each side: (0, 0) is `min` and (1, 1) is `max`.
    glm::vec2 At(glm::vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Grown(glm::vec2 margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

/// Maps one plane onto another: where the two unit vectors and the origin go.
struct Affine {
    glm::vec2 xAxis{1, 0};
    glm::vec2 yAxis{0, 1};
    glm::vec2 origin{0, 0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(glm::vec2 position, float degrees = 0, glm::vec2 scale = {1, 1}) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const glm::vec2 along{std::cos(radians), std::sin(radians)};
        return {along * scale.x, glm::vec2(-along.y, along.x) * scale.y, position};
    }

    glm::vec2 Direction(glm::vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    glm::vec2 operator*(glm::vec2 point) const { return Direction(point) + origin; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    /// Negative when it mirrors; zero when it flattens the plane, and then there is no inverse.
    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    Affine Inverse() const {
        const float factor = 1 / Determinant();
        Affine inverse{{yAxis.y * factor, -xAxis.y * factor}, {-yAxis.x * factor, xAxis.x * factor}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// The smallest rectangle that holds the image of `area`.
    Rect Bounds(const Rect& area) const {
        const glm::vec2 size = area.Size();
        return Rect::Around(*this * area.Centre(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                    std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

} // namespace Engine
