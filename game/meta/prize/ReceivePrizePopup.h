#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"

namespace Tamberlo::Game {

/// Offers the prize of a level streak for a video. A skipped prize comes back only after all the others.
class ReceivePrizePopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void OnAdButtonClick();

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Button> _getPrizeButton;
    Engine::Ref<Engine::Button> _skipButton;
    int _prizeItemInd = 0;
};

} // namespace Tamberlo::Game
