#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine {

/// Lines up the active children that have a RectTransform, in a row, a column or a grid, and keeps their sizes. A
/// child whose RectTransform ignores layout stays where it is.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    /// For code that needs the result before the frame's end.
    void Arrange();

private:
    enum class Kind { Row, Column, Grid };

    Kind _kind = Kind::Column;
    int _columns = 1;
    glm::vec2 _spacing{0};
    glm::vec2 _padding{0};
    glm::vec2 _alignment{0.5f};
    /// Whether the object takes the size of its children: the width of a row, the height of a column or a grid.
    bool _fit = false;
};

} // namespace Engine
