/*
 * Looks a picture up by category and then by label, and answers a miss at either level with an
 * empty Picture.
 */
#include "engine/animation/SpriteLibrary.h"

namespace Engine {

ENGINE_COMPONENT(SpriteLibrary);

Picture SpriteLibrary::Find(std::string_view category, std::string_view label) const {
    const auto labels = _categories.find(category);
    if (labels == _categories.end()) {
        return {};
    }
    const auto found = labels->second.find(label);
    return found == labels->second.end() ? Picture() : found->second;
}

} // namespace Engine
