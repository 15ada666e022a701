#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// Lays its object over the whole screen, in front of the world, scaled so that the reference resolution just fits.
/// On a screen of another shape the canvas is wider or taller than the reference, never smaller.
class Canvas : public Visual {
public:
    void Describe(Fields& fields) override { fields("reference", _reference)("order", _order); }
    void Adjust(Placement& placement) const override;

    glm::vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 resolution) { _reference = resolution; }

    /// A canvas of a higher order is in front.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    glm::vec2 _reference{1080, 1920};
    int _order = 0;
};

} // namespace Engine
