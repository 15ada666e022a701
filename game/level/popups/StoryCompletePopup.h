#pragma once

#include "game/core/popups/PopupComponent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamberlo::Game {

/// Congratulates the player on a finished chapter, and offers coins for a video.
class StoryCompletePopup : public PopupComponent {
public:
    /// `stage` is the chapter's index, from 0.
    void SetStageIndText(int stage);

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void OnAdClick();
    void Finish();

    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Text> _title;
};

} // namespace Tamberlo::Game
