/*
 * Listens for loaded scenes while enabled and removes the cover when a scene's name contains
 * "LevelCore" or "Loadable".
 */
#include "game/core/popups/FakeShuttuerPopup.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(FakeShuttuerPopup);

void FakeShuttuerPopup::OnEnable() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode /*mode*/) {
        if (Engine::Contains(scene.Name(), "LevelCore") || Engine::Contains(scene.Name(), "Loadable")) {
            auto* popup = Object().Get<Engine::Popup>();
            // Without a Popup there is nothing to hide, so the object itself is destroyed.
            popup ? popup->Hide() : Object().Destroy();
        }
    });
}

void FakeShuttuerPopup::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
}

} // namespace Tamberlo::Game
