#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"

namespace Tamberlo::Game {

/// One quest in the collection popup: its condition, progress and bonus, and its item once that is won.
class SecretCollectionUiElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(int quest, int value, bool completed);
    void PlayCompletion() { _completeAnimator->SetEnabled(true); }

private:
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::GameObject> _uncompletedIcon;
    Engine::Ref<Engine::Text> _conditionText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Progressor> _progressSlider;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::GameObject> _completedBg;
    Engine::Ref<Engine::GameObject> _incompleteBg;
    Engine::Ref<Engine::Animator> _completeAnimator;
};

} // namespace Tamberlo::Game
