#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace Engine {

/// A named moment of an animation.
struct AnimationEvent {
    float time = 0; ///< Seconds.
    std::string name;
    std::string argument;
};

/// A position that moves along an animation and stops at each event on its way, however long the frame is. What the
/// handler of one event does to the time or the time scale therefore decides whether the next event is reached.
class Playhead {
public:
    /// Something the playhead has reached: an event or, without one, the end of the animation.
    struct Cue {
        const AnimationEvent* event = nullptr;
    };

    /// `events` are in time order, none after `duration`, and outlive the playhead.
    Playhead(std::span<const AnimationEvent> events, float duration, bool loop);

    /// Seconds into the animation. Starts over with each loop.
    float TrackTime() const { return static_cast<float>(_time); }

    /// Jumps, and ends this frame's movement. Events jumped over never fire; those at `time` itself are still ahead.
    void SetTrackTime(float time);

    float Duration() const { return static_cast<float>(_duration); }
    float TimeScale() const { return _timeScale; }

    /// Zero holds the animation where it is.
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Gives the playhead a frame's time to spend in NextCue.
    void BeginFrame(float seconds);

    /// Moves up to the next cue and returns it, or as far as the frame's time lasts and returns nothing.
    std::optional<Cue> NextCue();

private:
    std::span<const AnimationEvent> _events;
    double _duration;
    bool _loop;
    double _time = 0;
    float _timeScale = 1;
    std::size_t _nextEvent = 0;
    bool _finished = false;
    std::optional<double> _secondsLeft;
};

} // namespace Engine
