/*
 * Runs a state machine of clips on a component. Triggers, a clip's successor and a fresh start all
 * lead to Enter, which swaps the clip and its playhead. Update then moves the playhead on, raises
 * the events it passes and applies the clip at the time reached.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <utility>

namespace Engine {

ENGINE_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields("clips", _clips)("start", _start)("triggers", _triggers)("realTime", _realTime);
    const auto expectClip = [&](const std::string& name) {
        if (!name.empty() && !_clips.contains(name)) {
            fields.Self().Fail(fmt::format("there is no clip '{}'", name));
        }
    };
    // Checking the names here lets Enter look clips up with at(). An empty name is allowed and
    // stands for no clip.
    expectClip(_start);
    for (const auto& [trigger, clip] : _triggers) {
        expectClip(clip);
    }
    for (const auto& [name, clip] : _clips) {
        expectClip(clip.Next());
    }
}

void Animator::OnEnable() {
    StartOverIfDue();
}

void Animator::StartOverIfDue() {
    // Set at first and by each OnDisable. The exchange lets whichever asks first, OnEnable or
    // Replay, do the restart once.
    if (std::exchange(_startOver, false)) {
        Enter(_start);
    }
}

void Animator::Enter(const std::string& state) {
    if (_clip) {
        // Otherwise, what only the old clip moves would stay displaced under the new one.
        _clip->ReturnToRest();
    }
    _state = state;
    _clip = state.empty() ? nullptr : &_clips.at(state);
    if (_clip) {
        _playhead = _clip->Begin();
        _announced = false;
        _clip->Apply(0);
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const auto found = _triggers.find(trigger); found != _triggers.end()) {
        // A later trigger before the next update replaces this one.
        _triggered = found->second;
    } else {
        Log::Error("[Animator] {} has no trigger \"{}\"", Object().Path(), trigger);
    }
}

void Animator::Replay(float normalisedTime) {
    // A neighbour's OnEnable may ask before this one's has run.
    StartOverIfDue();
    if (_clip) {
        // Half of a two-second clip is 1 s. StateEntered is not raised again for a replay, as
        // _announced stays as it was.
        _playhead->SetTrackTime(normalisedTime * _playhead->Duration());
        _clip->Apply(_playhead->TrackTime());
    }
}

void Animator::Update() {
    // Emptied before any handler runs, so a trigger set by one waits for the next update.
    if (const auto state = std::exchange(_triggered, std::nullopt)) {
        Enter(*state);
    }
    if (!_clip) {
        return;
    }
    _playhead->BeginFrame(static_cast<float>((_realTime ? Time::RealDelta() : Time::Delta()).count()));
    if (!std::exchange(_announced, true)) {
        // Passes a copy, since a handler that restarts the animator changes _state.
        StateEntered.RaiseGuarded(std::string(_state));
    }
    // Asked each time, since a handler may switch the animator off, or off and on again.
    while (_clip && IsActiveAndEnabled()) {
        const auto cue = _playhead->NextCue();
        if (!cue) {
            break;
        }
        if (cue->event) {
            EventFired.RaiseGuarded(*cue->event);
        } else if (!_clip->Next().empty()) {
            // The new clip is announced in the next update, because Enter resets _announced.
            Enter(_clip->Next());
        }
    }
    // A handler may have restarted an animator that has no start clip, which leaves none to apply.
    if (_clip) {
        _clip->Apply(_playhead->TrackTime());
    }
}

} // namespace Engine
