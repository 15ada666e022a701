/*
 * Turns a stored category and label into the sprite's picture, on Awake and whenever
 * SetCategoryAndLabel is called.
 */
#include "engine/animation/SpriteResolver.h"

#include "engine/animation/SpriteLibrary.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ENGINE_COMPONENT(SpriteResolver);

void SpriteResolver::Describe(Fields& fields) {
    Sprite::Describe(fields);
    fields("category", _category)("label", _label);
}

// The new pair is kept even when the lookup fails, so Category and Label may name something that
// is not shown.
bool SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    _category = std::move(category);
    _label = std::move(label);
    return Resolve();
}

bool SpriteResolver::Resolve() {
    const auto* library = Object().GetInParents<SpriteLibrary>();
    const Picture picture = library ? library->Find(_category, _label) : Picture();
    if (picture) {
        SetPicture(picture);
    }
    return static_cast<bool>(picture);
}

} // namespace Engine
