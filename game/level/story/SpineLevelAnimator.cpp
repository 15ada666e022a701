/*
 * Drives a level's story as a state machine over one animation track. A "choice" event starts the
 * wait for input, in which the track jumps back at each "choice_end" until a tap picks a branch. A
 * failed branch returns to that wait, while a correct or ad branch jumps to the exit part and,
 * after a delay, moves on to the next segment. Segment times are read once in `Start`; taps arrive
 * as game events and markers as animation events. Every jump goes through `SetTrackTime`, which
 * locks out events for a frame.
 */
#include "game/level/story/SpineLevelAnimator.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"
#include "game/core/DebugLog.h"
#include "game/core/GameFlags.h"
#include "game/level/flow/LevelController.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/flow/LevelStarter.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(SpineLevelAnimator);

namespace {

constexpr auto ButtonsAfterChoice = 2s;
constexpr auto ButtonsAfterFailure = 500ms;
constexpr auto FailureHold = 1s;
constexpr auto StageEndDelay = 1500ms;

} // namespace

bool SpineLevelAnimator::CanShowInterstitial() {
    // There is no next stage to lead into after the last one: stage 3 of 3 gives false whatever
    // the flag says.
    return LevelController::CurrentStage() < LevelController::StagesCount() && Flags().AdAlgorithm == 1;
}

void SpineLevelAnimator::Describe(Engine::Fields& fields) {
    fields("segments", _segments);
}

void SpineLevelAnimator::Start() {
    _skeletonAnimation = Object().Get<Engine::SkeletonAnimation>();
    Engine::AnimationState& animation = _skeletonAnimation->State();
    animation.SetAnimation(0, _skeletonAnimation->AnimationName(), false);
    _skeletonAnimation->GetSkeleton().SetSlotsToSetupPose();

    animation.Started.Add(this, [](Engine::TrackEntry&) {
        DebugLog("TryCloseDisconnectPopup: OnSpineAnimationStart");
        LevelStarter::TryCloseDisconnectPopup();
    });
    // The animation is played without looping, so its completion is the end of the level's story.
    animation.Completed.Add(this, [](Engine::TrackEntry&) {
        Engine::Log::Info("[SpineLevelAnimator] Complete");
        Engine::GameEvents::Send(LevelEvents::ShowWinPopup);
    });
    animation.EventFired.Add(
        this, [this](Engine::TrackEntry&, const Engine::AnimationEvent& event) { OnUserDefinedEvent(event.name); });
    ReadSegments();
}

void SpineLevelAnimator::ReadSegments() {
    const auto& animations = _skeletonAnimation->GetSkeleton().Data().animations;
    if (animations.empty()) {
        const std::string error = "data.Animations.Items count = 0";
        Engine::Log::Error("{}", error);
        AnalyticCore::Instance().CastError("Error", error);
        return;
    }
    // The times come from the first animation in the data, while `Start` plays one by name, so the
    // played animation has to be the first for the times to fit.
    ExtractTimingEvents(animations.front().events, _segments);
}

void SpineLevelAnimator::OnGameEvent(const std::string& eventName) {
    if (eventName == LevelEvents::CorrectTap) {
        OnTap(ChooseType::CORRECT);
    } else if (eventName == LevelEvents::WrongTap) {
        OnTap(ChooseType::WRONG);
    } else if (eventName == LevelEvents::AdTap) {
        OnTap(ChooseType::AD);
    }
}

void SpineLevelAnimator::OnTap(ChooseType choice) {
    if (!HasSegment()) {
        return;
    }
    if (Segment().waitForEndOfChoiceCycle) {
        // Kept until "choice_end"; another tap before then replaces it.
        _selectedChoice = choice;
    } else {
        PlayBranch(choice);
    }
}

void SpineLevelAnimator::OnUserDefinedEvent(const std::string& eventName) {
    if (_lockEvents) {
        return;
    }
    // `Segment` uses a checked access that throws past the end, so the handlers run only while a
    // segment exists.
    if (const auto marker = FindMarker(eventName); marker && HasSegment()) {
        // The two handlers react to different markers, so a state set by the first cannot make the
        // second act on the same event.
        OnWaitingMarker(*marker);
        OnBranchMarker(*marker);
    }
    // Bubble cues pass even when no segment is left. `TimelineCues` leaves them out, so this is
    // the one place of the two that sends them.
    if (Engine::Contains(eventName, LevelEvents::ShowBubble)) {
        Engine::GameEvents::Send(eventName);
    }
}

void SpineLevelAnimator::OnWaitingMarker(Marker marker) {
    // After a failure the state is already INPUT_WAIT, and the buttons have their own, shorter
    // delay; passing "choice" then does not show them again.
    if (marker == Marker::Choice && _state != LevelState::INPUT_WAIT) {
        _state = LevelState::INPUT_WAIT;
        Run(ShowChoiceButtons(ButtonsAfterChoice));
    } else if (marker == Marker::ChoiceEnd && _state == LevelState::INPUT_WAIT) {
        // Taking the choice also clears it, so that it cannot decide a later loop.
        if (const auto choice = std::exchange(_selectedChoice, std::nullopt)) {
            PlayBranch(*choice);
        } else {
            Run(SetTrackTime(Segment().waitStartTime));
        }
    }
}

void SpineLevelAnimator::OnBranchMarker(Marker marker) {
    // The branches share one timeline with the rest of the story, so their end markers count only
    // while a branch is being played.
    if (_state != LevelState::IN_VARIANT) {
        return;
    }
    if (marker == Marker::Outcome) {
        Engine::GameEvents::Send(LevelEvents::Outcome);
    } else if (marker == Marker::FailEnd) {
        Engine::GameEvents::Send(_segmentInd == 0 ? LevelEvents::FirstStageFailed : LevelEvents::LaterStageFailed);
        // The last picture of the failure is held for 1 s, and the buttons are sent for after 0.5
        // s, while it still stands.
        Run(SetTrackTime(Segment().waitStartTime, FailureHold));
        _state = LevelState::INPUT_WAIT;
        Run(ShowChoiceButtons(ButtonsAfterFailure));
    } else if (marker == Marker::CorrectEnd || marker == Marker::AdEnd) {
        if (CanShowInterstitial()) {
            AdController::TryShowInterstitial("JumpExit");
        }
        Run(SetTrackTime(Segment().exitStartTime));
        _state = LevelState::EXIT;
        Run(StageEndRoutine());
    }
}

void SpineLevelAnimator::PlayBranch(ChooseType choice) {
    _state = LevelState::IN_VARIANT;
    Run(SetTrackTime(Segment().BranchStart(choice)));
}

Engine::Task<> SpineLevelAnimator::ShowChoiceButtons(Engine::Seconds delay) {
    co_await Engine::Delay(delay);
    Engine::GameEvents::Send(LevelEvents::ButtonsShow);
}

// Freezes the track, holds it for the delay if there is one, then jumps and lets it run again a
// frame later.
Engine::Task<> SpineLevelAnimator::SetTrackTime(float newTime, Engine::Seconds delay) {
    // Only Start sets an animation, so the entry outlives these waits.
    Engine::TrackEntry* entry = _skeletonAnimation->State().GetCurrent(0);
    if (!entry) {
        co_return;
    }
    entry->SetTimeScale(0);
    if (delay > 0s) {
        co_await Engine::Delay(delay);
    }
    // The lock covers the frame of the jump, so events met in it set off no markers here and no
    // cues in `TimelineCues`, which asks `AreEventsLocked`.
    _lockEvents = true;
    entry->SetTrackTime(newTime);
    co_await Engine::NextFrame();
    _lockEvents = false;
    entry->SetTimeScale(1);
}

Engine::Task<> SpineLevelAnimator::StageEndRoutine() {
    co_await Engine::Delay(StageEndDelay);
    // The index moves only if the state is still EXIT, so the next "choice" has to come later than
    // this delay after the exit start; an earlier one would set INPUT_WAIT and keep the old
    // segment. In the last segment the state stays EXIT and the animation runs on to its
    // completion.
    if (_state == LevelState::EXIT && _segmentInd + 1 != _segments.size()) {
        _state = LevelState::WALK_TO_CHOOSE;
        ++_segmentInd;
    }
}

} // namespace Tamberlo::Game
