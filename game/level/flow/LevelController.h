#pragma once

#include "engine/scene/Component.h"
#include "game/level/flow/ChooseType.h"

#include <string>

namespace Engine {
class Button;
class Scene;
} // namespace Engine

namespace Tamberlo::Game {

class LevelPayload;
class LevelProgressUi;
class LevelUi;

/// Counts a level's stages, judges each choice, declares the win and opens the win popup.
class LevelController : public Engine::Component {
public:
    /// The stage being played, from 1, and how many the level has.
    static int CurrentStage();
    static int StagesCount();

    /// The name of the level scene that was loaded last.
    static const std::string& LoadedSceneName();

    /// Whether the player has ever bought the extra choice of this stage.
    static bool HasVariantUsed();

    /// Developer buttons, which `BundleLoader` binds.
    Engine::Ref<Engine::Button> kill1;
    Engine::Ref<Engine::Button> kill2;

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene& scene);
    void OnSceneUnloaded(Engine::Scene& scene);
    void FindPayload();
    void UpdateLevelNumbers();

    void OnButtonsShow();
    void OnAdVariantUsed();
    void Choose(ChooseType type);
    void OnLevelEventEnd();
    Engine::Task<> HideButtons();
    Engine::Task<> ShowInterstitialBetweenStages();

    void OnLevelCompleted(int level);
    void OnShowWinPopupMessage();
    void OnRestartLevelClick();

    Engine::Ref<LevelUi> _levelUi;
    Engine::Ref<LevelProgressUi> _levelProgressUi;
    Engine::Ref<LevelPayload> _levelPayload;
    ChooseType _currentChoose = ChooseType::CORRECT;
    bool _failed = false; ///< A wrong choice was made in this level.
};

} // namespace Tamberlo::Game
