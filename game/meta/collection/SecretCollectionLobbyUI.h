#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Tamberlo::Game {

/// The collection's widget in the lobby and the win popup: a fill for each completed quest, around an icon that says
/// whether ads are still on.
class SecretCollectionLobbyUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateState();

private:
    Engine::Ref<Engine::GameObject> _adIconGreen;
    Engine::Ref<Engine::GameObject> _adIconRed;
    /// In quest order. Each plays once, when its quest is first shown as completed.
    std::vector<Engine::Ref<Engine::Animator>> _fills;
};

} // namespace Tamberlo::Game
