#pragma once

#include "engine/animation/Motion.h"
#include "engine/animation/Playhead.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

/// An animation of the objects of a scene; docs/skeletons.md describes the format.
class Clip {
public:
    void Describe(Fields& fields);

    /// The clip that follows when this one has ended; empty to hold the last pose.
    const std::string& Next() const { return _next; }

    /// Takes the objects' present state as their rest, and gives a playhead at the start.
    Playhead Begin();
    void Apply(float time) const;
    void ReturnToRest() const;

private:
    struct Track {
        void Describe(Fields& fields);
        void Apply(float time) const;

        Ref<GameObject> object;
        Motion motion;
        Timeline<float> alpha;
        Timeline<bool> active;

        Transform restPose;
        float restAlpha = 1;
        bool restActive = true;
    };

    std::vector<Track> _tracks;
    std::vector<AnimationEvent> _events;
    float _duration = 0;
    bool _loop = false;
    std::string _next;
};

} // namespace Engine
