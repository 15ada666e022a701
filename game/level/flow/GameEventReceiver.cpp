/*
 * Subscribes once in Awake and checks the object's activity at each event, so switching the object
 * needs no new subscription.
 */
#include "game/level/flow/GameEventReceiver.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"

namespace Tamberlo::Game {

void GameEventReceiver::Awake() {
    Engine::GameEvents::Received().Add(this, [this](const std::string& eventName) {
        if (Object().IsActiveInHierarchy()) {
            OnGameEvent(eventName);
        }
    });
}

} // namespace Tamberlo::Game
