/*
 * Turns bubble cues into `PhraseBubble` objects. The cue supplies the bubble's index, the loaded
 * scene's name supplies the bundle number, and `BubbleLink` supplies the template to build from.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/level/flow/GameEventReceiver.h"
#include "game/level/flow/LevelController.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/story/BubbleLink.h"
#include "game/level/story/NumExtractor.h"
#include "game/level/story/PhraseBubble.h"

namespace Tamberlo::Game {

/// Makes a speech bubble for each cue such as "show_bubble_2".
class SpinePhraseController : public GameEventReceiver {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("skeletonAnimation", _skeletonAnimation); }

private:
    void OnGameEvent(const std::string& eventName) override {
        if (!Engine::Contains(eventName, LevelEvents::ShowBubble)) {
            return;
        }
        const auto bubbleNumbers = NumExtractor(eventName);
        // Only the first number of each name is used. In a scene whose first number is 12, the cue
        // "show_bubble_2" shows "SPINE_BUBBLE_12_2" on the bone "bubble_2".
        const auto sceneNumbers = NumExtractor(LevelController::LoadedSceneName());
        const BubbleLink* link = BubbleLink::Instance();
        // If a number, the link or the template's name is missing, the cue is dropped without a
        // message.
        if (bubbleNumbers.empty() || sceneNumbers.empty() || !link || link->BubbleTemplate().empty()) {
            return;
        }
        Engine::GameObject& bubble = Engine::Instantiate(link->BubbleTemplate(), &Object());
        // The result of `Get` is used unchecked, so the template must carry a `PhraseBubble`.
        bubble.Get<PhraseBubble>()->Init(sceneNumbers.front(), bubbleNumbers.front(), _skeletonAnimation);
    }

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
};

ENGINE_COMPONENT(SpinePhraseController);

} // namespace Tamberlo::Game
