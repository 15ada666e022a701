#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/InputBlocker.h"

#include <string>

namespace Tamberlo::Game {

/// The level selector's panel. It announces its opening, and takes no second press right after a selection.
class LevelSelector : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("lockUi", _lockUi); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameEvent(const std::string& eventName);
    void OnLevelSelected(int level);
    Engine::Task<> LockBriefly();

    Engine::Ref<Engine::InputBlocker> _lockUi;
};

} // namespace Tamberlo::Game
