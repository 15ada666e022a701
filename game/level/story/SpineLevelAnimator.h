#pragma once

#include "game/level/flow/GameEventReceiver.h"
#include "game/level/story/LevelTimeline.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SkeletonAnimation;
}

namespace Tamberlo::Game {

/// Steers the one animation that tells a level's story: it loops at each decision point, jumps to the branch of the
/// player's choice, and tells the rest of the level how far the story has come.
class SpineLevelAnimator : public GameEventReceiver {
public:
    /// Whether the ad rules want an interstitial between the stage just passed and the next.
    static bool CanShowInterstitial();

    /// True in the frame of a jump, when the animation's events do not count.
    bool AreEventsLocked() const { return _lockEvents; }

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    enum class LevelState { WALK_TO_CHOOSE, IN_VARIANT, INPUT_WAIT, EXIT };

    void ReadSegments();
    void OnGameEvent(const std::string& eventName) override;
    void OnTap(ChooseType choice);
    void OnUserDefinedEvent(const std::string& eventName);
    void OnWaitingMarker(Marker marker);
    void OnBranchMarker(Marker marker);
    void PlayBranch(ChooseType choice);

    Engine::Task<> ShowChoiceButtons(Engine::Seconds delay);
    Engine::Task<> SetTrackTime(float newTime, Engine::Seconds delay = {});
    Engine::Task<> StageEndRoutine();

    bool HasSegment() const { return _segmentInd < _segments.size(); }
    const AnimationLevelSegmentData& Segment() const { return _segments.at(_segmentInd); }

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    LevelState _state = LevelState::WALK_TO_CHOOSE;
    std::vector<AnimationLevelSegmentData> _segments;
    std::size_t _segmentInd = 0;
    bool _lockEvents = false;
    std::optional<ChooseType> _selectedChoice; ///< A tap that waits for the end of the loop.
};

} // namespace Tamberlo::Game
