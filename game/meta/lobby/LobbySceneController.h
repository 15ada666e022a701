#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

#include <string>

namespace Tamberlo::Game {

/// The lobby: it starts the current level, leads to the heist, and switches to the level selector and back.
class LobbySceneController : public Engine::Component {
public:
    static void OnStartLevelClick();
    static void OnFbButtonClick();
    /// For developers: forgets all progress.
    static void ClearPrefs();

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void UpdateLevelText();
    void UpdateFeatures();
    void OnGameLevelChanged();
    void OnGameEvent(const std::string& eventName);
    void ShowLevelSelector(bool show);

    Engine::Ref<Engine::View> _lobbyView;
    Engine::Ref<Engine::View> _levelsView;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Button> _fbButton;
    Engine::Ref<Engine::Button> _shareButton;
    Engine::Ref<Engine::Button> _heistBt;
    Engine::Ref<Engine::GameObject> _secretCollectionUi;
};

} // namespace Tamberlo::Game
