/*
 * Lets animation clips trigger actions on their object by event name. Awake subscribes to the
 * required animator, and OnClipEvent carries out the one action that matches. Names it doesn't
 * know are ignored without a log entry.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"
#include "game/level/flow/LevelEvents.h"

namespace Tamberlo::Game {

/// Carries out the events of its object's clips: "SendEvent" with a game event's name, "DisableAnimator",
/// "DisableObject" and "DestroyObject".
class AnimationEventActions : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animator", _animator); }
    void Awake() override { _animator->EventFired.Add(this, &AnimationEventActions::OnClipEvent); }

private:
    void OnClipEvent(const Engine::AnimationEvent& event) {
        if (event.name == "SendEvent") {
            // Only this action uses the clip event's argument; the others act on the animator or
            // the object itself.
            SendEvent(event.argument);
        } else if (event.name == "DisableAnimator") {
            _animator->SetEnabled(false);
        } else if (event.name == "DisableObject") {
            Object().SetActive(false);
        } else if (event.name == "DestroyObject") {
            Object().Destroy();
        }
    }

    void SendEvent(const std::string& eventName) const {
        Engine::GameEvents::Send(eventName);
        // Of the events sent, this one alone is logged, with the object's name to tell which clip
        // owner sent it.
        if (eventName == LevelEvents::ButtonsShow) {
            Engine::Log::Info("{} - AnimationEventToGameEvent. Caster name = {}", eventName, Object().Name());
        }
    }

    Engine::Ref<Engine::Animator> _animator;
};

ENGINE_COMPONENT(AnimationEventActions);

} // namespace Tamberlo::Game
