/*
 * Plays sequences of steps over time. A Tween appends steps and sets options on a shared State,
 * and the Player, called by the loop's Update, holds the same State and advances it by the frame's
 * time. A State leaves the Player once it has ended or its owner is no longer alive.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"

#include <cmath>
#include <deque>
#include <vector>

namespace Engine {

struct Tween::State {
    struct Step {
        Seconds duration;
        /// Takes the share of the step that has passed.
        std::function<void(float)> apply;
    };

    bool IsActive() const { return !ended && owner->alive; }

    // Time left over from one step goes to the next. With steps of 0.3 s and 0.5 s, an advance of
    // 0.4 s gives the first its final share of 1 and the second 0.1 / 0.5 = 0.2.
    void Advance(Seconds span) {
        constexpr Seconds RoundingSlack{1e-6};
        elapsed += span;
        while (IsActive() && next < steps.size()) {
            // Odd rounds run the steps from last to first, each with its share falling from 1 to
            // 0.
            const bool reversed = backAndForth && round % 2 == 1;
            const Step& step = steps[reversed ? steps.size() - 1 - next : next];
            // The slack absorbs rounding in summed frame times. It also makes a step of no
            // duration over at once, so the division below never sees zero.
            const bool over = elapsed + RoundingSlack >= step.duration;
            const float share = over ? 1 : static_cast<float>(elapsed / step.duration);
            step.apply(reversed ? 1 - share : share);
            if (!over) {
                return;
            }
            elapsed -= step.duration;
            // A loop that takes no time would never let the frame end.
            if (++next == steps.size() && (++round < rounds || rounds == Forever) && length > RoundingSlack) {
                next = 0;
            }
        }
        // A step may have killed the tween or its owner, and then nothing is completed.
        if (IsActive()) {
            ended = true;
            onComplete();
        }
    }

    std::shared_ptr<const Life> owner;
    std::deque<Step> steps; ///< A deque, since a step may add another while it runs.
    std::function<void()> onComplete = [] {};
    Seconds length{};
    Seconds elapsed{}; ///< Within the next step.
    std::size_t next = 0;
    int round = 0;
    int rounds = 1;
    bool backAndForth = false;
    bool realTime = false;
    bool paused = false;
    bool ended = false;
};

struct Tween::Player : Owner {
    Player() { Engine::Loop::Get().Update.Add(this, &Player::Update); }

    void Update() {
        // By index: a callback may start more tweens, which wait for the next frame.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            // The reference is to the State itself, so it holds even if a callback's new tween
            // makes the vector reallocate.
            State& tween = *playing[i];
            const Seconds span = tween.realTime ? Time::RealDelta() : Time::Delta();
            if (!tween.paused && span > 0s && !Log::Guarded([&] { tween.Advance(span); })) {
                tween.ended = true;
            }
        }
        std::erase_if(playing, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::shared_ptr<State>> playing;
};

Tween::Tween(const Owner* owner) : _state(std::make_shared<State>(owner->GetLife())) {
    Global<Player>().playing.push_back(_state);
}

Tween& Tween::To(float from, float to, Seconds duration, std::function<void(float)> apply, Ease ease) {
    if (_state) {
        _state->length += duration;
        // std::lerp returns exactly `to` at a share of 1, which from + (to - from) * share need
        // not do.
        _state->steps.push_back(
            {duration, [=, apply = std::move(apply)](float share) { apply(std::lerp(from, to, Eased(ease, share))); }});
    }
    return *this;
}

Tween& Tween::Wait(Seconds duration) {
    return To(0, 1, duration, [](float) {});
}

Tween& Tween::Call(std::function<void()> action) {
    return To(0, 1, 0s, [action = std::move(action)](float) { action(); });
}

Tween& Tween::Loop(int times, bool backAndForth) {
    if (_state) {
        _state->rounds = times;
        _state->backAndForth = backAndForth;
    }
    return *this;
}

Tween& Tween::InRealTime() {
    if (_state) {
        _state->realTime = true;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    // `ended` is set before the completion callback runs, so that callback cannot replace the
    // function it is running in.
    if (IsActive()) {
        _state->onComplete = std::move(action);
    }
    return *this;
}

void Tween::Pause() {
    if (_state) {
        _state->paused = true;
    }
}

void Tween::Resume() {
    if (_state) {
        _state->paused = false;
    }
}

void Tween::Kill() {
    if (_state) {
        _state->ended = true;
    }
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Step(Seconds span) {
    // The copy keeps the State alive if a callback clears or reassigns this handle.
    if (const auto state = _state) {
        state->Advance(span);
    }
}

} // namespace Engine
