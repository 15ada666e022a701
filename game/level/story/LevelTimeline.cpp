/*
 * Turns the named events of a level's animation into jump times. `FindMarker` recognises the
 * structural events, and `ExtractTimingEvents` walks them in the order given, filling one segment
 * per decision point. `BranchStart` then gives the time to jump to for the player's choice.
 */
#include "game/level/story/LevelTimeline.h"

#include "engine/core/Fields.h"

#include <utility>

namespace Tamberlo::Game {

namespace {

// Names are matched whole and by case, so "Level_event_end" needs its capital.
constexpr std::pair<std::string_view, Marker> MarkerNames[] = {
    {"choice", Marker::Choice},          {"choice_end", Marker::ChoiceEnd}, {"jump_correct", Marker::JumpCorrect},
    {"jump_fail", Marker::JumpFail},     {"jump_ad", Marker::JumpAd},       {"Level_event_end", Marker::Outcome},
    {"correct_end", Marker::CorrectEnd}, {"fail_end", Marker::FailEnd},     {"ad_end", Marker::AdEnd},
    {"jump_exit", Marker::JumpExit},
};

/// The waiting loop starts one frame after "choice", so that it never passes that event again.
constexpr float LoopOffset = 0.017f;

} // namespace

std::optional<Marker> FindMarker(std::string_view eventName) {
    for (const auto& [name, marker] : MarkerNames) {
        if (name == eventName) {
            return marker;
        }
    }
    return std::nullopt;
}

float AnimationLevelSegmentData::BranchStart(ChooseType choice) const {
    if (choice == ChooseType::AD) {
        return adStartTime;
    }
    // Every choice other than AD and CORRECT leads to the failure branch.
    return choice == ChooseType::CORRECT ? correctStartTime : failStartTime;
}

void AnimationLevelSegmentData::Describe(Engine::Fields& fields) {
    fields("waitStartTime", waitStartTime)("correctStartTime", correctStartTime)("adStartTime", adStartTime);
    fields("failStartTime", failStartTime)("exitStartTime", exitStartTime);
    fields("waitForEndOfChoiceCycle", waitForEndOfChoiceCycle);
}

void ExtractTimingEvents(std::span<const Engine::AnimationEvent> events,
                         std::vector<AnimationLevelSegmentData>& segments) {
    // Moves on only at "jump_exit", so all markers up to there belong to the same segment. For
    // example, "choice" at 4.0 gives a wait start of 4.017, "jump_correct" at 6.0 a correct start
    // of 6.0, and "jump_exit" at 12.0 an exit start of 12.0 before the next segment begins.
    std::size_t index = 0;
    bool choiceIsOpen = false;
    for (const Engine::AnimationEvent& event : events) {
        const auto marker = FindMarker(event.name);
        const bool hasSegment = index < segments.size();
        if (marker == Marker::Choice) {
            // A second "choice" before a "jump_correct" or "jump_fail" is out of place and ends
            // the reading. "jump_ad" does not close the choice.
            if (std::exchange(choiceIsOpen, true)) {
                return;
            }
            (hasSegment ? segments[index] : segments.emplace_back()).waitStartTime = event.time + LoopOffset;
        } else if (marker == Marker::JumpAd) {
            if (!hasSegment) {
                return;
            }
            segments[index].adStartTime = event.time;
        } else if (marker == Marker::JumpCorrect || marker == Marker::JumpFail) {
            if (!hasSegment) {
                return;
            }
            (marker == Marker::JumpFail ? segments[index].failStartTime : segments[index].correctStartTime) =
                event.time;
            choiceIsOpen = false;
        } else if (marker == Marker::JumpExit && hasSegment) {
            segments[index].exitStartTime = event.time;
            // Overrides the value from the fields; a segment without a "jump_exit" keeps its own.
            segments[index].waitForEndOfChoiceCycle = true;
            ++index;
        }
    }
}

} // namespace Tamberlo::Game
