/*
 * Plays keyed motion, alpha and active state onto scene objects. Begin has to run before Apply or
 * ReturnToRest, because it records the rest values from which they work. The Playhead it returns
 * refers to the clip's own events, so the clip must outlive it.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/AnimationFields.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Engine {
namespace {

/// Every time lies after this one, so nothing has been keyed by it.
constexpr float BeforeStart = -1;

// A CanvasGroup goes before a Drawable, here and in SetAlpha, so that the alpha read as rest is
// the one written later.
float AlphaOf(const GameObject& object) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        return group->Alpha();
    }
    const auto* drawable = object.Get<Drawable>();
    return drawable ? drawable->GetColor().a : 1;
}

void SetAlpha(const GameObject& object, float alpha) {
    if (auto* group = object.Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* drawable = object.Get<Drawable>()) {
        drawable->SetAlpha(alpha);
    }
}

} // namespace

void Clip::Describe(Fields& fields) {
    fields("duration", _duration)("loop", _loop)("next", _next)("tracks", _tracks)("events", _events);
    // The duration only grows, until it covers the last event and key: 1 with a last key at 1.5
    // becomes 1.5.
    _duration = std::max(_duration, _events.empty() ? 0 : _events.back().time);
    for (const Track& track : _tracks) {
        _duration = std::max({_duration, track.motion.EndTime(), track.alpha.EndTime(), track.active.EndTime()});
    }
    if (_loop && !_next.empty()) {
        fields.Self().Fail("a clip that loops has no next");
    }
}

Playhead Clip::Begin() {
    for (Track& track : _tracks) {
        if (track.object) {
            track.restPose = track.object->Local();
            track.restAlpha = AlphaOf(*track.object);
            track.restActive = track.object->IsActive();
        }
    }
    return {_events, _duration, _loop};
}

void Clip::Apply(float time) const {
    for (const Track& track : _tracks) {
        if (track.object) {
            track.Apply(time);
        }
    }
}

void Clip::ReturnToRest() const {
    // No key counts yet at this time, so each keyed channel falls back to its rest value.
    Apply(BeforeStart);
}

void Clip::Track::Describe(Fields& fields) {
    fields.Required("object", object)("alpha", alpha)("active", active);
    motion.Describe(fields);
    if (!alpha.keys.empty() && object && !object->Get<CanvasGroup>() && !object->Get<Drawable>()) {
        fields.Self().Fail("only an object with a CanvasGroup or something to draw has an alpha");
    }
}

void Clip::Track::Apply(float time) const {
    // Motion::Apply skips a channel whose first key is still ahead. Without this step, a clip that
    // loops would keep the last pose there.
    motion.Undo(restPose, object->Local());
    motion.Apply(time, restPose, object->Local());
    if (!alpha.keys.empty()) {
        SetAlpha(*object, std::clamp(alpha.At(time).value_or(restAlpha), 0.0f, 1.0f));
    }
    // An object without active keys is left alone, so other code may switch it.
    if (!active.keys.empty()) {
        const auto* key = active.KeyAt(time);
        object->SetActive(key ? key->value : restActive);
    }
}

} // namespace Engine
