#pragma once

#include "tools/autoplay/Player.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Autoplay {

/// What keeps a finger from tapping the middle of the object now, such as "is covered by PopupWin"; none when it can.
std::optional<std::string> Obstacle(const Engine::GameObject& target);

/// Puts the pointer down on the middle of the object, and lifts it a frame later.
void Tap(Player& player, const Engine::GameObject& target);

/// Waits until the object at that path is active and has no obstacle, and gives it.
Engine::GameObject& WaitUntilInReach(Player& player, std::string_view path);

/// Drags from the middle of the object by a way in its own units (y up), and holds still before letting go.
void Drag(Player& player, const Engine::GameObject& target, glm::vec2 way);

} // namespace Autoplay
