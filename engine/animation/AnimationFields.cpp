/*
 * Reads the timed lists in which animations keep their keys and events. ReadTimedList checks the
 * shape and order of the entries, and the ReadField functions convert its parts into their own
 * types, replacing what the target held.
 */
#include "engine/animation/AnimationFields.h"

#include <fmt/format.h>

namespace Engine {

std::vector<TimedFields> ReadTimedList(const Field& list) {
    std::vector<TimedFields> entries;
    for (const Field& entry : list.Elements()) {
        const std::vector<Field> parts = entry.Elements();
        if (parts.size() != 2 && parts.size() != 3) {
            entry.Fail("expected a time and one or two more values");
        }
        const auto time = parts[0].As<float>();
        // The first entry is held against 0, so a negative time fails. Equal times pass: 0.5 may
        // follow 0.5, but 0.4 may not.
        if (time < (entries.empty() ? 0 : entries.back().time)) {
            entry.Fail("the time runs backwards");
        }
        entries.push_back({time, parts[1], parts.size() == 3 ? std::optional(parts[2]) : std::nullopt});
    }
    return entries;
}

// A missing name means linear, which differs from the empty result for "stepped".
std::optional<Ease> ReadCurve(const std::optional<Field>& name) {
    if (!name) {
        return Ease::Linear;
    }
    const auto text = name->As<std::string>();
    const std::optional<Ease> ease = EaseNamed(text);
    if (!ease && text != "stepped") {
        name->Fail(fmt::format("there is no curve '{}'", text));
    }
    return ease;
}

void ReadField(const Field& field, std::vector<AnimationEvent>& events) {
    events.clear();
    for (const TimedFields& event : ReadTimedList(field)) {
        events.push_back(
            {event.time, event.value.As<std::string>(), event.third ? event.third->As<std::string>() : ""});
    }
}

} // namespace Engine
