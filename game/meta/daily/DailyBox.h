#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace Tamberlo::Game {

/// One day of the daily popup's week: a box, or its mark on the progress bar, which has no button and no animation.
class DailyBox : public Engine::Component {
public:
    enum class Look { Unavailable, Ready, Opened };

    void Describe(Engine::Fields& fields) override;

    Engine::Button& Button() const { return *_button; }
    void SetDayText(std::string_view text) { _dayText->SetText(text); }
    void SetLook(Look look);
    void RunOpenAnimation();

private:
    Engine::Ref<Engine::GameObject> _ready;
    Engine::Ref<Engine::GameObject> _opened;
    Engine::Ref<Engine::GameObject> _unavailable;
    Engine::Ref<Engine::Animator> _readyAnimator;
    Engine::Ref<Engine::Text> _dayText;
    Engine::Ref<Engine::Button> _button;
};

} // namespace Tamberlo::Game
