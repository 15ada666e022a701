/*
 * Poses a transform from three independent channels, relative to a rest transform. Translation and
 * rotation are added and scale is multiplied, so a scale key of 1 means the rest scale. Apply
 * depends on the time, while Undo looks only at whether a channel has keys.
 */
#include "engine/animation/Motion.h"

#include "engine/animation/AnimationFields.h"

#include <algorithm>

namespace Engine {

void Motion::Describe(Fields& fields) {
    fields("translate", translate)("rotate", rotate)("scale", scale);
}

float Motion::EndTime() const {
    return std::max({translate.EndTime(), rotate.EndTime(), scale.EndTime()});
}

void Motion::Apply(float time, const Transform& rest, Transform& pose) const {
    if (const auto offset = translate.At(time)) {
        pose.position = rest.position + *offset;
    }
    if (const auto turn = rotate.At(time)) {
        pose.rotation = rest.rotation + *turn;
    }
    if (const auto factor = scale.At(time)) {
        pose.scale = rest.scale * *factor;
    }
}

void Motion::Undo(const Transform& rest, Transform& pose) const {
    pose = {translate.keys.empty() ? pose.position : rest.position, rotate.keys.empty() ? pose.rotation : rest.rotation,
            scale.keys.empty() ? pose.scale : rest.scale};
}

} // namespace Engine
