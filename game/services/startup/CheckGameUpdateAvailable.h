#pragma once

#include "engine/scene/Component.h"
#include "platform/IAppUpdateSdk.h"

#include <optional>
#include <string>

namespace Tamberlo::Game {

/// Forces the store's update on a retired version, at most once a day, and then quits. It is dormant: nothing runs
/// `UpdateRoutine`, and the game has no scene named "MainScene".
class CheckGameUpdateAvailable : public Engine::Component {
public:
    /// Asks the store whether a newer version exists.
    Engine::Task<> UpdateRoutine();
    void OnSceneLoaded(const std::string& sceneName);

    void Awake() override;
    void Start() override;

private:
    Engine::Task<> CheckForUpdateRoutine();

    std::optional<Platform::UpdateAvailability> _availability; ///< Once the store has answered.
};

} // namespace Tamberlo::Game
