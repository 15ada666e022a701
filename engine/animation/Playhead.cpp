/*
 * Moves a time position forward in steps that end at an event or at the end of the animation. A
 * caller gives a frame's seconds to BeginFrame and calls NextCue until it returns nothing; the
 * unspent seconds carry over between those calls.
 */
#include "engine/animation/Playhead.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Anything shorter is a still pose, and looping it would complete it without end.
constexpr float ShortestLoop = 0.001f;

} // namespace

Playhead::Playhead(std::span<const AnimationEvent> events, float duration, bool loop)
    : _events(events), _duration(duration), _loop(loop && duration >= ShortestLoop) {}

void Playhead::SetTrackTime(float time) {
    const double forward = std::max(time, 0.0f);
    // In a loop of 2 seconds, a jump to 5 lands at 1; without a loop it stops at 2.
    _time = _loop ? std::fmod(forward, _duration) : std::min(forward, _duration);
    _nextEvent = std::ranges::lower_bound(_events, TrackTime(), {}, &AnimationEvent::time) - _events.begin();
    _finished = false;
    _secondsLeft.reset();
}

void Playhead::BeginFrame(float seconds) {
    _secondsLeft = seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

std::optional<Playhead::Cue> Playhead::NextCue() {
    if (!_secondsLeft || _finished || _timeScale <= 0) {
        return std::nullopt;
    }
    const AnimationEvent* event = _nextEvent < _events.size() ? &_events[_nextEvent] : nullptr;
    const double stop = event ? event->time : _duration;
    // Turns animation time into frame time: 1 second ahead at time scale 2 costs 0.5.
    const double secondsToStop = (stop - _time) / _timeScale;
    // A stop exactly at the frame's end is still reached. With 0 seconds left, stops at the same
    // time follow too, such as the end after an event at the duration.
    if (secondsToStop > *_secondsLeft) {
        _time += *_secondsLeft * _timeScale;
        _secondsLeft.reset();
        return std::nullopt;
    }

    *_secondsLeft -= secondsToStop;
    _time = stop;
    if (event) {
        ++_nextEvent;
    } else if (_loop) {
        _time = 0;
        _nextEvent = 0;
    } else {
        _finished = true;
    }
    return Cue{event};
}

} // namespace Engine
