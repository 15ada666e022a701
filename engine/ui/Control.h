#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// The base of what answers the pointer, anywhere on its object or on a child that catches it.
class Control : public Visual {
public:
    void Describe(Fields& fields) override { fields("interactable", _interactable); }
    bool CatchesPointer() const override { return true; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Whether it would answer the pointer now: it is interactable, active, and not in something that is hiding.
    bool TakesInput() const;

    /// The calls of Input. A press is the pointer going down, or inside a scroll view its release without a drag; a
    /// click is its release on the control where it went down. Points are in the object's coordinates.
    virtual void OnHeld(bool /*held*/) {}
    virtual void OnPress() {}
    virtual void OnPointerAt(glm::vec2 /*point*/) {}
    virtual void OnClick() {}

private:
    bool _interactable = true;
};

} // namespace Engine
