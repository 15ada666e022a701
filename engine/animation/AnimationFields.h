#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Fields.h"

#include <optional>
#include <vector>

// How skeletons and clips write their keys and events; see docs/skeletons.md.

namespace Engine {

/// The elements of `[time, value]` or `[time, value, third]`.
struct TimedFields {
    float time;
    Field value;
    std::optional<Field> third;
};

/// Reads a list of keys or events, and fails unless it is in time order.
std::vector<TimedFields> ReadTimedList(const Field& list);

/// Nothing stands for "stepped".
std::optional<Ease> ReadCurve(const std::optional<Field>& name);

void ReadField(const Field& field, std::vector<AnimationEvent>& events);

template <class T>
void ReadField(const Field& field, Timeline<T>& timeline) {
    timeline.keys.clear();
    for (const TimedFields& key : ReadTimedList(field)) {
        timeline.keys.push_back({key.time, key.value.As<T>(), ReadCurve(key.third)});
    }
}

} // namespace Engine
