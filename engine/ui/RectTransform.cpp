/*
 * Turns anchor, pivot, size and margin fields into a rectangle, which Frame works out anew from
 * whatever parent area it is given. The position is not kept here but in the object's local
 * transform, so the offsets from the anchors follow from that position, the size and the pivot
 * together.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

namespace Engine {

ENGINE_COMPONENT(RectTransform);

// An absent field leaves the caller's default in place.
void ReadPlace(Fields& fields, std::string_view name, glm::vec2& place) {
    const auto field = fields.Take(name);
    if (field && !field->Value().is_string()) {
        place = field->As<glm::vec2>();
    } else if (field) {
        place = field->OneOf<glm::vec2>({{"center", {0.5, 0.5}},
                                         {"left", {0, 0.5}},
                                         {"right", {1, 0.5}},
                                         {"top", {0.5, 1}},
                                         {"bottom", {0.5, 0}},
                                         {"top-left", {0, 1}},
                                         {"top-right", {1, 1}},
                                         {"bottom-left", {0, 0}},
                                         {"bottom-right", {1, 0}}});
    }
}

void RectTransform::Describe(Fields& fields) {
    glm::vec2 anchor{0.5f};
    glm::vec2 stretch{0};
    ReadPlace(fields, "anchor", anchor);
    ReadPlace(fields, "pivot", _pivot);
    fields.OneOf("stretch", stretch, {{"none", {0, 0}}, {"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}});
    // Stretching drops the anchor's share on that axis only: "top" with stretch "x" gives (0, 1)
    // to (1, 1).
    _anchors.min = anchor * (1.0f - stretch);
    _anchors.max = _anchors.min + stretch;
    fields("anchorMin", _anchors.min)("anchorMax", _anchors.max)("size", _size)("ignoreLayout", _ignoreLayout);

    if (const auto field = fields.Take("margins")) {
        const auto margins = field->As<std::vector<float>>();
        if (margins.size() != 4) {
            field->Fail("four numbers are expected: left, top, right, bottom");
        }
        // Margins replace the anchors and size read above, and need the pivot read before them.
        // Margins 10, 20, 30, 40 give offsets (10, 40) and (-30, -20), so a size of (-40, -60).
        _anchors = {{0, 0}, {1, 1}};
        SetOffsets({margins[0], margins[3]}, {-margins[2], -margins[1]});
    }
}

void RectTransform::Frame(const Rect& parentArea, glm::vec2& anchor, Rect& area) const {
    // A parent 200 wide, full anchors and a size of -40 give 160; with the pivot at 0.5 the area
    // runs from -80 to 80.
    const glm::vec2 size = parentArea.Size() * _anchors.Size() + _size;
    anchor = parentArea.At(_anchors.At(_pivot));
    area = {-size * _pivot, size * (1.0f - _pivot)};
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return Object().Local().position;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Object().Local().position = position;
}

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
    _size = max - min;
    SetAnchoredPosition(min + _size * _pivot);
}

} // namespace Engine
