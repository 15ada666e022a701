#pragma once

#include "engine/render/Color.h"
#include "engine/render/Visual.h"

#include <optional>

namespace Engine {

/// The base of what is drawn, in the world or under a canvas.
class Drawable : public Visual {
public:
    void Describe(Fields& fields) override { fields("color", _color)("order", _order)("blocksInput", _blocksInput); }
    void Adjust(Placement& placement) const override { placement.order = _order.value_or(placement.order); }
    bool CatchesPointer() const override { return _blocksInput; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Draws the object and its children in front of those of a lower order. Without one it has its parent's.
    void SetOrder(int order) { _order = order; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

private:
    Color _color;
    std::optional<int> _order;
    bool _blocksInput = false;
};

} // namespace Engine
