#pragma once

#include "engine/core/Event.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

struct Touch {
    std::int64_t finger = 0;
    glm::vec2 pixel{0};
};

/// Takes what the player does, from the window or from a script, to the controls on the screen. There is one pointer:
/// the mouse, or the first finger. Pixels count from the top left of the screen.
namespace Input {

void PressPointer(glm::vec2 pixel);
/// Raised with the pixel of every press, before any control hears of it.
Event<glm::vec2>& PointerPressed();
void MovePointer(glm::vec2 pixel);
void ReleasePointer(glm::vec2 pixel);
/// Lets go without a click, as when the window loses the focus.
void CancelPointer();

/// Positive notches scroll towards the start.
void TurnWheel(glm::vec2 pixel, float notches);

/// A key is the character it prints without modifiers.
void PressKey(int key);
Event<int>& KeyPressed();

/// The fingers on the screen; the window keeps the list.
std::vector<Touch>& Touches();

} // namespace Input

} // namespace Engine
