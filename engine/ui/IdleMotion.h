#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// Keeps its object spinning, pulsing, swaying or bobbing in real time, to draw the eye.
class IdleMotion : public Visual {
public:
    void Describe(Fields& fields) override;
    void Adjust(Placement& placement) const override;

private:
    float _spin = 0;  ///< Degrees a second.
    float _pulse = 0; ///< A share of the size.
    float _sway = 0;  ///< Degrees.
    glm::vec2 _bob{0};
    Seconds _period{1.4};
};

} // namespace Engine
