#include "engine/scene/GameObject.h"
#include "game/level/flow/GameEventReceiver.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace Tamberlo::Game {

/// Puts the character at the start of a stage on "GOTO 1 stage" to "GOTO 3 stage", and at the origin on "GOTO reset".
class CharPositionResetter : public GameEventReceiver {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("character", _character)("stageStartPositions", _stageStartPositions);
    }

    // Late, so that it has the last word over the animation.
    void LateUpdate() override {
        if (const auto position = std::exchange(_pendingPosition, std::nullopt)) {
            _character->Local().position = *position;
        }
    }

private:
    static constexpr std::size_t MostStages = 3;

    void OnGameEvent(const std::string& eventName) override {
        if (eventName == "GOTO reset") {
            _pendingPosition = glm::vec2(0);
        }
        for (std::size_t stage = 0; stage < std::min(_stageStartPositions.size(), MostStages); ++stage) {
            if (eventName == fmt::format("GOTO {} stage", stage + 1)) {
                _pendingPosition = _stageStartPositions[stage];
            }
        }
    }

    Engine::Ref<Engine::GameObject> _character;
    std::vector<glm::vec2> _stageStartPositions;
    std::optional<glm::vec2> _pendingPosition;
};

ENGINE_COMPONENT(CharPositionResetter);

} // namespace Tamberlo::Game
