#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A value in a range, shown as a bar that fills, or as a cross-fade between two objects.
class Progressor : public Component {
public:
    /// Raised for each step of an animation, the last of which is exactly its target, and for a value set at once.
    Event<float> ValueChanged;

    void Describe(Fields& fields) override;
    void Awake() override { ShowValue(); }
    void Start() override;

    float Value() const { return _value; }
    /// The value as a share of the range.
    float Progress() const;
    void SetRange(float min, float max);

    /// Animates or not, as SetAnimated last said. Each of these keeps the value inside the range.
    void SetValue(float value);
    void SetValueAtOnce(float value);
    void SetProgressAtOnce(float share) { SetValueAtOnce(_min + (_max - _min) * share); }
    /// In real time.
    void AnimateTo(float value);
    void SetAnimated(bool animated) { _animated = animated; }

private:
    void Apply(float value);
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _animated = false;
    Seconds _duration{0.5};
    /// When set, the value starts at the top of the range and runs down by itself in this much game time.
    Seconds _countdown{};
    Ref<RectTransform> _fill; ///< Its right anchor follows the progress.
    Ref<CanvasGroup> _fadesIn;
    Ref<CanvasGroup> _fadesOut;
    float _target = 0;
    Tween _motion;
};

} // namespace Engine
