#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// Fades its object and all below it, and can cut them off at its rectangle.
class CanvasGroup : public Visual {
public:
    void Describe(Fields& fields) override { fields("alpha", _alpha)("clip", _clip); }
    void Adjust(Placement& placement) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
    bool _clip = false;
};

} // namespace Engine
