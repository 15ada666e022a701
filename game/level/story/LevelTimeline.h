#pragma once

#include "engine/animation/Playhead.h"
#include "game/level/flow/ChooseType.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Fields;
}

namespace Tamberlo::Game {

/// The events that give a level's animation its structure; docs/timeline.md shows their order.
enum class Marker { Choice, ChoiceEnd, JumpCorrect, JumpFail, JumpAd, Outcome, CorrectEnd, FailEnd, AdEnd, JumpExit };

/// Nothing for any other event.
std::optional<Marker> FindMarker(std::string_view eventName);

/// Where the parts of one decision point begin, in seconds of the level's animation.
struct AnimationLevelSegmentData {
    float waitStartTime = 0;
    float correctStartTime = 0;
    float adStartTime = 0;
    float failStartTime = 0;
    float exitStartTime = 0;

    /// A tap lets the waiting loop finish before its branch begins.
    bool waitForEndOfChoiceCycle = false;

    float BranchStart(ChooseType choice) const;
    void Describe(Engine::Fields& fields);
};

/// Reads the decision points from the events, over those that `segments` already holds. Stops at a marker that is out
/// of place, keeping what it has read.
void ExtractTimingEvents(std::span<const Engine::AnimationEvent> events,
                         std::vector<AnimationLevelSegmentData>& segments);

} // namespace Tamberlo::Game
