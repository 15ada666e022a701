#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Progressor.h"

namespace Tamberlo::Game {

/// The game's entry. It waits for the local copy of the remote flags, loads "Main", and says when the singletons there
/// have had their first frame.
class StartSceneController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("progressor", _progressor); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Task<> StartLoad();
    static Engine::Task<> EndLoad();
    void OnGameStarted(bool newGame);

    Engine::Ref<Engine::Progressor> _progressor;
};

} // namespace Tamberlo::Game
