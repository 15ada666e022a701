/*
 * Works out offset, turn and scale afresh from the real clock, with no state kept between calls.
 */
#include "engine/ui/IdleMotion.h"

#include <cmath>
#include <numbers>

namespace Engine {

ENGINE_COMPONENT(IdleMotion);

void IdleMotion::Describe(Fields& fields) {
    fields("spin", _spin)("pulse", _pulse)("sway", _sway)("bob", _bob)("period", _period);
}

void IdleMotion::Adjust(Placement& placement) const {
    const auto wave = static_cast<float>(std::sin(Time::Real() / _period * 2 * std::numbers::pi));
    const auto turn = static_cast<float>(std::fmod(Time::Real().count() * _spin, 360));
    // The wave runs from -1 to 1, so a pulse of 0.1 scales between 0.9 and 1.1.
    placement.Nudge(_bob * wave, turn + _sway * wave, 1 + _pulse * wave);
}

} // namespace Engine
