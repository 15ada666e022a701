#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/GameObject.h"

#include <glm/vec2.hpp>

namespace Engine {

/// How a bone or an object moves, relative to where it rests.
struct Motion {
    Timeline<glm::vec2> translate;
    Timeline<float> rotate;
    Timeline<glm::vec2> scale;

    void Describe(Fields& fields);
    float EndTime() const;

    /// Writes into `pose` only what has been keyed by `time`.
    void Apply(float time, const Transform& rest, Transform& pose) const;

    /// Puts back only what has keys.
    void Undo(const Transform& rest, Transform& pose) const;
};

} // namespace Engine
