#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tamberlo::Game {

enum class LevelSelectorButtonState { COMPLETED, CURRENT, LOCKED };

/// One level in the selector. A locked one can be pressed too, to learn why it is locked.
class LevelSelectorButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override { _button->SetAction(this, &LevelSelectorButton::OnClick); }

    void SetLevelInd(int level);
    void UpdateState(LevelSelectorButtonState state);

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _lockedBg;
    Engine::Ref<Engine::GameObject> _currentBg;
    Engine::Ref<Engine::GameObject> _completedBg;
    Engine::Ref<Engine::GameObject> _lockedIcon;
    Engine::Ref<Engine::Text> _levelText;
    int _levelInd = 0;
};

} // namespace Tamberlo::Game
