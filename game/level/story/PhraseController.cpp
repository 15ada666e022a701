/*
 * Changes one speaker's dialogue text on game events. The numbers in a cue select the phrase and
 * the speaker, and the phrase is looked up through the localization.
 */
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationController.h"
#include "game/level/flow/GameEventReceiver.h"
#include "game/level/story/NumExtractor.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

/// The dialogue text of one speaker. "ChangeDialog 7 2 1" gives speaker 1 the line "CHARACTER_PHRASE_7_2". That cue and
/// "FlipBubble" also mirror the text by the direction of its parent.
class PhraseController : public GameEventReceiver {
public:
    void Describe(Engine::Fields& fields) override {
        fields("id", _id)("parentTransform", _parentTransform).Required("text", _text);
    }

private:
    void OnGameEvent(const std::string& eventName) override {
        // Tested first, so an event that contains both words only flips the text.
        if (Engine::Contains(eventName, "FlipBubble")) {
            FlipBubbleByParentDirection();
        } else if (Engine::Contains(eventName, "ChangeDialog")) {
            ChangeDialog(NumExtractor(eventName));
        }
    }

    void ChangeDialog(const std::vector<int>& numbers) {
        // A cue with fewer than three numbers changes nothing, not even the direction of the text.
        // Numbers after the third are ignored.
        if (numbers.size() < 3) {
            return;
        }
        // The third number is the speaker. For "ChangeDialog 7 2 1" only a component whose id is 1
        // takes the new line.
        if (numbers[2] == _id) {
            _text->SetText(
                LocalizationController::GetString(fmt::format("CHARACTER_PHRASE_{}_{}", numbers[0], numbers[1])));
        }
        // Outside the check above on purpose of the cue: it runs for every speaker that hears it,
        // whatever its id.
        FlipBubbleByParentDirection();
    }

    void FlipBubbleByParentDirection() {
        if (_parentTransform) {
            _text->Object().Local().scale.x *= _parentTransform->Local().scale.x;
        }
    }

    int _id = 0;
    Engine::Ref<Engine::GameObject> _parentTransform;
    Engine::Ref<Engine::Text> _text;
};

ENGINE_COMPONENT(PhraseController);

} // namespace Tamberlo::Game
