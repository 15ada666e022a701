#pragma once

#include "engine/render/Placement.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// A component that has a say in how its object appears. These calls come whenever the screen is drawn or a pointer
/// looks for its target, which without a display is seldom: they must not change the game.
class Visual : public Component {
public:
    /// Gives the object's rectangle, and the point of its parent that its position counts from. By default an object
    /// is as large as its parent and counts from its centre.
    virtual void Frame(const Rect& /*parentArea*/, glm::vec2& /*anchor*/, Rect& /*area*/) const {}

    /// Changes the placement of the object and of all below it.
    virtual void Adjust(Placement&) const {}

    virtual void Draw(Painter&) {}

    /// Whether a pointer inside the object's rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
};

} // namespace Engine
