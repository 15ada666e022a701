#pragma once

#include "engine/scene/GameObject.h"
#include "game/level/flow/ChooseType.h"

#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Tamberlo::Game {

class LevelChooseButtonUi;
struct LevelChooseVariants;

/// The panel of a level's choices: a left one, a right one, and one that a video buys.
class LevelUi : public Engine::Component {
public:
    /// What the ad rules resize to make room for a banner.
    Engine::Ref<Engine::Canvas> masterCanvas;
    Engine::Ref<Engine::RectTransform> levelView;

    void SetButtons(const LevelChooseVariants& variants);
    void OnChooseClicked(ChooseType type);
    void OnChoosedEventEnd(ChooseType type);

    void LockButtons() { SetInteractable(false); }
    void UnlockButtons() { SetInteractable(true); }
    void ShowButtons() { SetButtonsActive(true); }
    void HideButtons() { SetButtonsActive(false); }
    void ShowAdButton() { SetAdButtonActive(true); }
    void HideAdButton() { SetAdButtonActive(false); }
    void ScaleButtonsDown();

    void Describe(Engine::Fields& fields) override;

private:
    void SetInteractable(bool interactable);
    void SetButtonsActive(bool active);
    void SetAdButtonActive(bool active);

    std::vector<Engine::Ref<LevelChooseButtonUi>> _chooseButtons;
    Engine::Ref<Engine::GameObject> _buttonAdContainer;
};

} // namespace Tamberlo::Game
