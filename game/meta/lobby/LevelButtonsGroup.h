#pragma once

#include "engine/scene/Component.h"
#include "game/meta/lobby/LevelSelectorButton.h"

#include <vector>

namespace Tamberlo::Game {

/// One row of the level selector.
class LevelButtonsGroup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("buttons", _buttons); }

    int ButtonCount() const { return static_cast<int>(_buttons.size()); }
    /// Shows the levels of the row with this index, from 0.
    void SetGroupIndex(int index);

private:
    std::vector<Engine::Ref<LevelSelectorButton>> _buttons;
};

} // namespace Tamberlo::Game
