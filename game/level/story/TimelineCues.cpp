#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/story/SpineLevelAnimator.h"

namespace Tamberlo::Game {

/// Sends those events of a level's animation that `SpineLevelAnimator` has no use for as game events: the cues of the
/// camera, the props and the dialogue.
class TimelineCues : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("skeleton", _skeleton).Required("animator", _animator);
    }

    void Start() override { _skeleton->State().EventFired.Add(this, &TimelineCues::OnEvent); }

private:
    void OnEvent(Engine::TrackEntry&, const Engine::AnimationEvent& event) {
        const bool isCue = !FindMarker(event.name) && !Engine::Contains(event.name, LevelEvents::ShowBubble);
        if (isCue && !_animator->AreEventsLocked()) {
            Engine::GameEvents::Send(event.name);
        }
    }

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Ref<SpineLevelAnimator> _animator;
};

ENGINE_COMPONENT(TimelineCues);

} // namespace Tamberlo::Game
