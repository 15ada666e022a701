#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Shows a part of a longer `content` child, which a drag or the wheel moves, with inertia and springy ends.
class ScrollView : public Visual {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void Adjust(Placement& placement) const override { placement.ClipToArea(); }
    bool CatchesPointer() const override { return true; }

    /// How far the content has moved from its start, which is its top or its left end.
    float Position() const { return _position; }
    /// Stops any motion, and stays within the content.
    void SetPosition(float position);

    /// The calls of Input. Grab says whether it stopped a fast motion, in which case the touch means nothing else.
    bool Grab();
    void Drag(glm::vec2 shift);
    void Release() { _held = false; }

protected:
    RectTransform& Content() const { return *_content; }
    /// 0 for x, 1 for y.
    int Axis() const { return _horizontal ? 0 : 1; }
    float ViewLength() const;
    /// The content's position when it has moved this far.
    glm::vec2 Shift(float distance) const { return _horizontal ? glm::vec2(-distance, 0) : glm::vec2(0, distance); }
    /// Anchors a rectangle at the start of its parent, stretched across.
    void PinToStart(RectTransform& rect, float length) const;

private:
    float Clamped(float position) const;
    void MoveTo(float position);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    float _position = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _held = false;
};

} // namespace Engine
