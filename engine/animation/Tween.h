#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>

namespace Engine {

/// A handle to a sequence of motions, waits and calls that the frame loop plays, in game time unless told otherwise.
/// It plays on without the handle, and ends with its owner. An empty or ended handle ignores every call.
///
///     _sweep = Tween(this).To(-240, 240, 800ms, [this](float x) { MoveArrow(x); }).Loop(Tween::Forever, true);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const Owner* owner);

    /// Each of these adds a step after those before. A motion's last value is exactly `to`.
    Tween& To(float from, float to, Seconds duration, std::function<void(float)> apply, Ease ease = Ease::Linear);
    Tween& Wait(Seconds duration);
    Tween& Call(std::function<void()> action);

    /// Plays the steps this many times in all; with `backAndForth`, every second time in reverse.
    Tween& Loop(int times, bool backAndForth = false);
    Tween& InRealTime();
    /// Runs after the last step, but not for a killed tween.
    Tween& OnComplete(std::function<void()> action);

    void Pause();
    void Resume();
    void Kill();
    /// Neither complete nor killed; a paused tween is active.
    bool IsActive() const;

    /// Plays on by hand, also while paused.
    void Step(Seconds span);

private:
    struct State;
    struct Player;

    std::shared_ptr<State> _state;
};

} // namespace Engine
