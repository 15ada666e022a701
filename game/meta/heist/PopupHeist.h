#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"
#include "game/meta/heist/PrizeBt.h"

#include <vector>

namespace Tamberlo::Game {

/// The heist's popup. It counts down to the heist, then offers three boxes: the first pick is free, and each of the
/// others takes a video.
class PopupHeist : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void ActivateWait(bool instant);
    void ActivateAvailable(bool instant);
    void ShowView(float state, bool instant);
    Engine::Task<> CountDown();

    void OnPrizeButtonClick(PrizeBt& box);
    void OpenForFree(PrizeBt& box);
    void OpenForVideo(PrizeBt& box);
    void SwitchToNormalPrize(const PrizeBt& opened);
    void OnGetRewardClick();
    Engine::Task<> CloseBoxes();

    Engine::Ref<Engine::GameObject> _closeBt;
    Engine::Ref<Engine::Button> _heistGetBt;
    Engine::Ref<Engine::Text> _waitTimerText;
    Engine::Ref<Engine::Progressor> _stateProgressor;
    std::vector<Engine::Ref<PrizeBt>> _prizeBts;

    bool _freeOpened = false;
    bool _inAd = false;
};

} // namespace Tamberlo::Game
