/*
 * Maps a share of time to a share of motion. Only In curves are written out; the Out and InOut
 * templates derive the rest, and a table indexed by Ease ties each curve to its name for both
 * Eased and EaseNamed.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is given by its In curve.
float Straight(float t) {
    return t;
}
float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    return t * t * (2.7f * t - 1.7f);
}
float Bounce(float t) {
    // The absolute value folds the cosine's negative swings upwards, which makes the bounces.
    return t * t * std::abs(std::cos((1 - t) * (2 - t) * 1.25f * Pi));
}
float Elastic(float t) {
    return t * t * t * std::cos((1 - t) * 5.5f * Pi);
}

template <auto In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <auto In>
float InOut(float t) {
    // Two half-size copies meet at 0.5: with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Curve {
    std::string_view name;
    float (*at)(float);
};

/// In the order of `Ease`.
constexpr Curve Curves[] = {
    {"linear", Straight},       {"inSine", Sine},
    {"outSine", Out<Sine>},     {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},           {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>}, {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},   {"inOutCubic", InOut<Cubic>},
    {"inBack", Back},           {"outBack", Out<Back>},
    {"outBounce", Out<Bounce>}, {"outElastic", Out<Elastic>},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(Curves) == static_cast<std::size_t>(Ease::OutElastic) + 1);

} // namespace

float Eased(Ease ease, float time) {
    // Ends are answered without the curve, so rounding in a cosine cannot spoil the exact 0 and 1.
    return time <= 0 ? 0 : time >= 1 ? 1 : Curves[static_cast<int>(ease)].at(time);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (const Curve& curve : Curves) {
        if (curve.name == name) {
            return static_cast<Ease>(&curve - Curves);
        }
    }
    return std::nullopt;
}

} // namespace Engine
