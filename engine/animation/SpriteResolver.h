#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Engine {

/// A sprite whose picture is chosen, by a category and a label, from the nearest SpriteLibrary on or above its object.
///
/// Fields: "category" and "label", and those of a Sprite.
class SpriteResolver final : public Sprite {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Resolve(); }

    /// A pair that the library lacks leaves the picture as it is, and gives false.
    bool SetCategoryAndLabel(std::string category, std::string label);

    const std::string& Category() const { return _category; }
    const std::string& Label() const { return _label; }

private:
    bool Resolve();

    std::string _category;
    std::string _label;
};

} // namespace Engine
