/*
 * Moves a visibility between 0 and 1 in real time, from which Adjust derives opacity and slide.
 * SetVisibility ends a showing or hiding when it reaches its limit. Event handlers may start the
 * opposite transition, so the phase is set before each event and tested again after it wherever
 * more is to follow.
 */
#include "engine/ui/Transition.h"

#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Transition::Describe(Fields& fields) {
    fields("showDuration", _showDuration)("hideDuration", _hideDuration)("slide", _slide)("pops", _pops);
}

void Transition::Update() {
    const auto share = [](Seconds duration) {
        // A frame of 0.05 s in a duration of 0.25 s adds 0.2; no duration finishes in one frame.
        return duration > 0s ? static_cast<float>(Time::RealDelta() / duration) : 1;
    };
    if (_phase == Phase::Showing) {
        SetVisibility(_visibility + share(_showDuration));
    } else if (_phase == Phase::Hiding) {
        SetVisibility(_visibility - share(_hideDuration));
    }
}

void Transition::Adjust(Placement& placement) const {
    placement.interactive &= _phase != Phase::Hiding;
    if (_visibility < 1) {
        const float eased = Eased(Ease::OutCubic, _visibility);
        placement.opacity *= eased;
        placement.Nudge(_slide * (1 - eased), 0, 1);
    }
}

void Transition::Reset(Phase phase) {
    // Set first, so that going to Shown or Hidden raises no event.
    _phase = phase;
    SetVisibility(phase == Phase::Shown ? 1 : 0);
}

void Transition::BeginShowing(bool instant) {
    // A showing that interrupts a hiding goes on from the current visibility, without a jump.
    if (_phase == Phase::Hidden || _phase == Phase::Hiding) {
        _phase = Phase::Showing;
        ShowStarted.RaiseGuarded();
    }
    if (instant && _phase == Phase::Showing) {
        SetVisibility(1);
    }
}

void Transition::BeginHiding(bool instant) {
    if (_phase != Phase::Hiding) {
        _phase = Phase::Hiding;
        HideStarted.RaiseGuarded();
    }
    // What is not active gets no frames to animate in.
    if ((instant || !IsActiveAndEnabled()) && _phase == Phase::Hiding) {
        // Ends the hiding within this call, so HideFinished is raised before it returns.
        SetVisibility(0);
    }
}

void Transition::SetVisibility(float visibility) {
    constexpr float SmallestScale = 0.7f;
    _visibility = std::clamp(visibility, 0.0f, 1.0f);
    if (_pops) {
        // OutBack overshoots, so the scale passes 1 for a moment before it settles.
        _pops->Local().scale = glm::vec2(std::lerp(SmallestScale, 1.0f, Eased(Ease::OutBack, _visibility)));
    }
    if (_phase == Phase::Showing && _visibility == 1) {
        _phase = Phase::Shown;
        ShowFinished.RaiseGuarded();
    } else if (_phase == Phase::Hiding && _visibility == 0) {
        _phase = Phase::Hidden;
        HideFinished.RaiseGuarded();
        // A handler that has begun a new showing keeps OnHidden from being called.
        if (_phase == Phase::Hidden) {
            OnHidden();
        }
    }
}

} // namespace Engine
