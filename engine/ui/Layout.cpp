/*
 * Measures the items in a first pass and places them in a second. Both skip inactive children and
 * those that ignore layout, so they deal with the same items. It runs on enabling and again in the
 * late update, which picks up sizes changed since.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {

namespace {

void ForEachItem(const GameObject& parent, const auto& visit) {
    for (const auto& child : parent.Children()) {
        if (RectTransform* item = child->IsActive() ? child->Get<RectTransform>() : nullptr;
            item && !item->IgnoresLayout()) {
            visit(*item);
        }
    }
}

} // namespace

ENGINE_COMPONENT(Layout);

void Layout::Describe(Fields& fields) {
    fields.OneOf("kind", _kind, {{"row", Kind::Row}, {"column", Kind::Column}, {"grid", Kind::Grid}});
    fields("columns", _columns)("spacing", _spacing)("padding", _padding)("fit", _fit);
    ReadPlace(fields, "align", _alignment);
    // Arrange divides by the columns of a grid, so there must be at least one.
    _columns = std::max(_columns, 1);
}

void Layout::Arrange() {
    int count = 0;
    glm::vec2 sum{0};
    glm::vec2 largest{0};
    ForEachItem(Object(), [&](const RectTransform& item) {
        ++count;
        sum += item.Size();
        largest = glm::max(largest, item.Size());
    });
    const int columns = _kind == Kind::Row ? std::max(count, 1) : _kind == Kind::Grid ? _columns : 1;
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3. At least one is counted, or
    // an empty layout would get a negative spacing.
    const glm::vec2 cells(columns, std::max(1, (count + columns - 1) / columns));
    const glm::vec2 block = _spacing * (cells - 1.0f) + glm::vec2(_kind == Kind::Row ? sum.x : largest.x * cells.x,
                                                                  _kind == Kind::Column ? sum.y : largest.y * cells.y);

    // Everything hangs on the point of alignment, so the object's own size is never needed.
    const glm::vec2 topLeft = _padding * (1.0f - 2.0f * _alignment) + block * (glm::vec2(0, 1) - _alignment);
    // The top left of the next cell, with y upwards. A block of 300 by 100 aligned at 0.5 starts
    // at (-150, 50), and there the padding cancels out.
    glm::vec2 corner = topLeft;
    int index = 0;
    ForEachItem(Object(), [&](RectTransform& item) {
        const glm::vec2 cell(_kind == Kind::Row ? item.Size().x : largest.x,
                             _kind == Kind::Column ? item.Size().y : largest.y);
        Rect anchors{_alignment, _alignment};
        // An item smaller than its cell is aligned within it: 40 wide in 100 at 0.5 leaves 30 on
        // either side. The last term moves from the item's corner to its pivot.
        glm::vec2 position =
            corner - glm::vec2(0, cell.y) + (cell - item.Size()) * _alignment + item.Size() * item.Pivot();
        // An item that stretches across a row or a column goes on doing so.
        if (const int across = _kind == Kind::Row ? 1 : 0; _kind != Kind::Grid && item.Anchors().Size()[across] > 0) {
            anchors.min[across] = item.Anchors().min[across];
            anchors.max[across] = item.Anchors().max[across];
            position[across] = item.AnchoredPosition()[across];
        }
        item.SetAnchors(anchors);
        item.SetAnchoredPosition(position);
        corner = ++index % columns == 0 ? glm::vec2(topLeft.x, corner.y - cell.y - _spacing.y)
                                        : corner + glm::vec2(cell.x + _spacing.x, 0);
    });

    if (RectTransform* own = _fit ? Object().Get<RectTransform>() : nullptr) {
        const int along = _kind == Kind::Row ? 0 : 1;
        glm::vec2 size = own->Size();
        // Only this axis is fitted: a block of 300 with a padding of 10 gives 320.
        size[along] = block[along] + 2 * _padding[along];
        own->SetSize(size);
    }
}

} // namespace Engine
