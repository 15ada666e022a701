#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Popup.h"

namespace Tamberlo::Game {

/// The base of a component that sits on, or inside, a popup.
class PopupComponent : public Engine::Component {
protected:
    Engine::Popup& GetPopup() const { return *Object().GetInParents<Engine::Popup>(); }
};

} // namespace Tamberlo::Game
