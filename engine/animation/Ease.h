#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The pace of a motion: In starts slowly, Out ends slowly, Back overshoots.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// How far a motion has come after a share of its time: exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float time);

/// By the name that content uses: "linear", "inQuad", "outBack" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace Engine
