#pragma once

#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Says that there is no further level yet.
class PopupComingSoon : public PopupComponent {
public:
    static constexpr char Name[] = "PopupComingSoon";

    void Start() override;
};

} // namespace Tamberlo::Game
