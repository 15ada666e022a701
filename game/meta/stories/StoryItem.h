#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Progressor.h"

namespace Tamberlo::Game {

/// One story in the list or in the offer, with its progress and its prize. A press plays its next episode for a video.
class StoryItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(int index);
    /// An entry that cannot be pressed shows no video icon either.
    void SetInteractable(bool interactable);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Progressor> _progressor;
    Engine::Ref<Engine::GameObject> _rewardedIcon;
    Engine::Ref<Engine::GameObject> _completeIcon;
    Engine::Ref<Engine::Image> _incompleteIcon;
};

} // namespace Tamberlo::Game
