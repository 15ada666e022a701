#include "engine/ui/Progressor.h"

#include <algorithm>

namespace Engine {

namespace {

/// What has faded out altogether takes no input either.
void Fade(const Ref<CanvasGroup>& group, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
        group->Object().SetActive(alpha > 0);
    }
}

} // namespace

ENGINE_COMPONENT(Progressor);

void Progressor::Describe(Fields& fields) {
    fields("min", _min)("max", _max)("value", _value)("animated", _animated)("duration", _duration);
    fields("countdown", _countdown)("fill", _fill)("fadesIn", _fadesIn)("fadesOut", _fadesOut);
    _max = std::max(_min, _max);
    _value = _countdown > 0s ? _max : std::clamp(_value, _min, _max);
}

void Progressor::Start() {
    if (_countdown > 0s) {
        _target = _min;
        _motion = Tween(this).To(_max, _min, _countdown, [this](float value) { Apply(value); });
    }
}

float Progressor::Progress() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Progressor::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    _value = std::clamp(_value, _min, _max);
    ShowValue();
}

void Progressor::SetValue(float value) {
    _animated ? AnimateTo(value) : SetValueAtOnce(value);
}

void Progressor::SetValueAtOnce(float value) {
    _motion.Kill();
    Apply(value);
}

void Progressor::AnimateTo(float value) {
    value = std::clamp(value, _min, _max);
    // A caller that repeats its target in every frame must still see it reached.
    if (_motion.IsActive() && _target == value) {
        return;
    }
    _target = value;
    _motion.Kill();
    _motion = Tween(this).To(_value, value, _duration, [this](float step) { Apply(step); }, Ease::OutQuad).InRealTime();
}

void Progressor::Apply(float value) {
    _value = std::clamp(value, _min, _max);
    ShowValue();
    ValueChanged.RaiseGuarded(float{_value});
}

void Progressor::ShowValue() {
    if (_fill) {
        _fill->SetAnchors({{0, 0}, {Progress(), 1}});
        _fill->Object().SetActive(Progress() > 0);
    }
    // Two groups are two views of one place: the one leaves in the first half before the other comes in the second,
    // so that they never show across each other.
    const float progress = Progress();
    const bool both = _fadesIn && _fadesOut;
    Fade(_fadesIn, both ? std::clamp(2 * progress - 1, 0.0f, 1.0f) : progress);
    Fade(_fadesOut, both ? std::clamp(1 - 2 * progress, 0.0f, 1.0f) : 1 - progress);
}

} // namespace Engine
