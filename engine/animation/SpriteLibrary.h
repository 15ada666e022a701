#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The pictures that the SpriteResolvers on and below its object choose from.
///
/// Field: "categories", as in `{"Head": {"skinHead_1": "art/cap.svg"}}`.
class SpriteLibrary final : public Component {
public:
    void Describe(Fields& fields) override { fields("categories", _categories); }

    /// No picture where the library has none.
    Picture Find(std::string_view category, std::string_view label) const;

private:
    std::map<std::string, std::map<std::string, Picture, std::less<>>, std::less<>> _categories;
};

} // namespace Engine
