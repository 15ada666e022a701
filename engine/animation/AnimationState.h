#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Skeleton;

/// One playing of an animation on a track. Its time and time scale may be written at any moment, also by a handler.
class TrackEntry : public Playhead {
public:
    TrackEntry(const Animation& animation, bool loop)
        : Playhead(animation.events, animation.duration, loop), _animation(animation) {}

    const Animation& GetAnimation() const { return _animation; }

private:
    friend class AnimationState;

    const Animation& _animation;
    bool _started = false;
};

/// Plays animations on numbered tracks. Where two tracks key the same value, the higher one shows.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    /// Raised by the first Update after SetAnimation, so that the caller can still subscribe.
    Event<TrackEntry&> Started;
    /// An entry that had started was replaced by another.
    Event<TrackEntry&> Ended;
    /// An entry reached the end of its animation: once, or once per loop.
    Event<TrackEntry&> Completed;
    Event<TrackEntry&, const AnimationEvent&> EventFired;

    /// The entry lives until the track gets another. An unknown name is logged, changes nothing and gives null.
    TrackEntry* SetAnimation(std::size_t track, std::string_view name, bool loop);

    /// Null for an empty track. A completed entry stays current, and holds its last pose.
    TrackEntry* GetCurrent(std::size_t track) const;

    /// Moves every track on and raises the events on the way, in time order.
    void Update(float seconds);

    /// Poses `skeleton` from the tracks' times alone, so that a jump leaves nothing behind.
    void Apply(Skeleton& skeleton) const;

private:
    void UpdateTrack(std::size_t track, float seconds);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
};

} // namespace Engine
