#pragma once

#include "game/core/popups/PopupComponent.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamberlo::Game {

/// What the two popups after a failure in a later stage share: go on from that stage for coins or a video, or restart.
class ContinuePopup : public PopupComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

protected:
    static int Price();
    static bool CanAfford();

    virtual void OnRestartClick() { Restart(); }

    /// Does nothing once the popup is closing.
    void Restart();
    bool IsClosing() const;

private:
    void OnMoneyContinueClick();
    void OnRewardAdComplete(bool result);
    void Continue();

    Engine::Ref<Engine::Button> _adContinueBt;
    Engine::Ref<Engine::Button> _moneyContinueBt;
    Engine::Ref<Engine::Button> _restartBt;
};

} // namespace Tamberlo::Game
