#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/PanelStyle.h"

#include <optional>

namespace Engine {

/// Fills its object's rectangle with its colour: flat, or rounded and shaded. It blocks input unless told not to.
class Panel : public Drawable {
public:
    Panel() { SetBlocksInput(true); }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    PanelStyle _style;
    std::optional<Color> _bottomColor;
};

} // namespace Engine
