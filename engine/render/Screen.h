#pragma once

#include "engine/render/Placement.h"

#include <filesystem>
#include <vector>

namespace Engine {

class GameObject;
struct DrawList;

/// What the loaded scenes look like, whether or not there is a window to show it. Nothing is laid out or rasterised
/// until one of these asks for it. Pixels count from the top left.
namespace Screen {

inline constexpr glm::ivec2 DefaultSize{540, 960};

glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);

/// The part of the screen that the game uses: all of it, unless it is wider than 3:4.
Rect Viewport();

/// Where an object is, or would be if it were active.
Placement PlacementOf(const GameObject& object);

/// The frontmost object that catches a pointer at that pixel, or null.
GameObject* ObjectAt(glm::vec2 pixel);
/// All of them, from front to back.
std::vector<GameObject*> ObjectsAt(glm::vec2 pixel);

/// The present frame, valid until the next call. See Composite for its pixels.
const DrawList& Paint();

/// Takes a screenshot. Throws when the file cannot be written.
void SavePng(const std::filesystem::path& file);

} // namespace Screen

} // namespace Engine
