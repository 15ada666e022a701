#pragma once

#include "engine/ui/Button.h"
#include "game/core/Message.h"
#include "game/core/popups/PopupComponent.h"

#include <functional>

namespace Tamberlo::Game {

/// Says that a level could not be loaded, and offers to try again.
class PopupDisconnect : public PopupComponent {
public:
    static constexpr char Name[] = "PopupDisconnect";

    // Whoever opens the popup sets these before its first frame.
    /// The network failed, not the cache.
    bool isNetError = false;
    /// The load failed outright, which is reported to analytics; otherwise it has only stalled.
    bool isError = false;
    /// Called when the player presses either button.
    std::function<void()> OnPopupHided;

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void HideDisconnectPopup();
    void Answer(const Message<>& answer);

    Engine::Ref<Engine::Button> _reconnectBt;
    Engine::Ref<Engine::Button> _closeBt;
};

} // namespace Tamberlo::Game
