#pragma once

#include "engine/render/Visual.h"

namespace Engine {

/// Gives an object a rectangle, anchored in its parent's. Anchors and the pivot are shares of a rectangle: (0, 0) is
/// its bottom left. The object's own position is that of its pivot, counted from its anchor. Where the two anchors
/// differ, the rectangle stretches between them and the size adds to that.
class RectTransform : public Visual {
public:
    void Describe(Fields& fields) override;
    void Frame(const Rect& parentArea, glm::vec2& anchor, Rect& area) const override;

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    glm::vec2 Size() const { return _size; }
    void SetSize(glm::vec2 size) { _size = size; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    const Rect& Anchors() const { return _anchors; }
    void SetAnchors(const Rect& anchors) { _anchors = anchors; }
    /// Whether a Layout of the parent leaves the object where it is, as for a title that sits on a frame's edge.
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one. Setting one
    /// leaves the other.
    glm::vec2 OffsetMin() const { return AnchoredPosition() - _size * _pivot; }
    glm::vec2 OffsetMax() const { return OffsetMin() + _size; }
    void SetOffsetMin(glm::vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(glm::vec2 offset) { SetOffsets(OffsetMin(), offset); }

private:
    void SetOffsets(glm::vec2 min, glm::vec2 max);

    Rect _anchors{glm::vec2(0.5f), glm::vec2(0.5f)};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _size{0};
    bool _ignoreLayout = false;
};

/// Reads a place in a rectangle, if the field is there: a pair of shares, or "center", "top", "bottom-left" and so on.
void ReadPlace(Fields& fields, std::string_view name, glm::vec2& place);

} // namespace Engine
