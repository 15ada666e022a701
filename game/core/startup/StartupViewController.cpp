/*
 * Keeps its parent object across scene loads and hides the view when the lobby or a level's
 * content has loaded. The parent is destroyed from HideFinished, not straight after Hide, so that
 * the hiding can play out.
 */
#include "game/core/startup/StartupViewController.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/View.h"
#include "game/core/SceneNames.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(StartupViewController);

void StartupViewController::Awake() {
    Object().Parent()->KeepAcrossLoads();
    Object().Get<Engine::View>()->HideFinished.Add(this, [this] { Object().Parent()->Destroy(); });
}

void StartupViewController::OnEnable() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode /*mode*/) {
        // The lobby must match by its whole name, a level by the part that level scenes share.
        if (scene.Name() == SceneNames::Lobby || Engine::Contains(scene.Name(), SceneNames::LevelContentPrefix)) {
            Object().Get<Engine::View>()->Hide();
        }
    });
}

void StartupViewController::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
}

} // namespace Tamberlo::Game
