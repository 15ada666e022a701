#pragma once

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows the world around its object's position. Of several, the one enabled last counts.
class Camera : public Component {
public:
    /// Half the height of the view, in units of the world, also where there is no camera. A screen narrower than 9:16
    /// shows more, so that the sides are never cut off.
    static constexpr float DefaultSize = 5;

    /// Null when no camera is enabled.
    static Camera* Main();

    void Describe(Fields& fields) override { fields("size", _size)("background", _background); }
    void OnEnable() override;
    void OnDisable() override;

    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    const Color& Background() const { return _background; }
    void SetBackground(const Color& color) { _background = color; }

private:
    float _size = DefaultSize;
    Color _background{0, 0, 0, 1};
};

} // namespace Engine
