/*
 * Holds the scroll position as a distance from the content's start, and moves the content to match
 * through MoveTo. While held or dragged, Update only measures the speed; afterwards it coasts on
 * that speed, slows down and pulls any overshoot back to the nearer end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.6f;
constexpr float Spring = 14;
// At 60 frames a second the newest frame counts for about a third of the velocity.
constexpr float VelocitySmoothing = 25;

// In units a second.
constexpr float RestingSpeed = 8;
constexpr float FastSpeed = 300;

/// How much of a drag beyond an end moves the content.
constexpr float Give = 0.35f;

} // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content)("horizontal", _horizontal);
}

void ScrollView::Awake() {
    PinToStart(*_content, _content->Size()[Axis()]);
    MoveTo(_position);
}

// The size across is 0 because the anchors already span the parent there.
void ScrollView::PinToStart(RectTransform& rect, float length) const {
    rect.SetAnchors(_horizontal ? Rect{{0, 0}, {0, 1}} : Rect{{0, 1}, {1, 1}});
    rect.SetPivot(_horizontal ? glm::vec2(0, 0.5f) : glm::vec2(0.5f, 1));
    rect.SetSize(_horizontal ? glm::vec2(length, 0) : glm::vec2(0, length));
}

void ScrollView::Update() {
    const auto delta = static_cast<float>(Time::RealDelta().count());
    if (delta <= 0) {
        return;
    }
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_held || dragged != 0) {
        // A pointer held still feeds in zeros, so a pause before the release leaves little or no
        // speed to coast on.
        _velocity = std::lerp(dragged / delta, _velocity, std::exp(-VelocitySmoothing * delta));
        return;
    }
    const float moved = _position + _velocity * delta;
    const float inside = Clamped(moved);
    const float beyond = (moved - inside) * std::exp(-Spring * delta);
    // Beyond an end the speed dies much faster, or it would keep working against the spring.
    _velocity *= std::exp(-(beyond == 0 ? Friction : 2 * Spring) * delta);
    if (std::abs(_velocity) < RestingSpeed) {
        _velocity = 0;
    }
    // Exponential decay never quite arrives, so the last half unit is dropped.
    MoveTo(std::abs(beyond) < 0.5f ? inside : inside + beyond);
}

void ScrollView::SetPosition(float position) {
    _velocity = 0;
    MoveTo(Clamped(position));
}

bool ScrollView::Grab() {
    _held = true;
    // Compares the speed from before the grab, which is zeroed in the same step.
    return std::abs(std::exchange(_velocity, 0)) > FastSpeed;
}

void ScrollView::Drag(glm::vec2 shift) {
    float distance = _horizontal ? -shift.x : shift.y;
    if (Clamped(_position + distance) != _position + distance) {
        // The part within the ends counts in full, the rest at 0.35. At position 5, a drag of -25
        // moves by -5 and then 0.35 * -20, to -7.
        distance = std::lerp(Clamped(_position + distance) - Clamped(_position), distance, Give);
    }
    _draggedThisFrame += distance;
    MoveTo(_position + distance);
}

float ScrollView::ViewLength() const {
    return Screen::PlacementOf(Object()).area.Size()[Axis()];
}

float ScrollView::Clamped(float position) const {
    // Content shorter than the view has 0 as its only position.
    return std::clamp(position, 0.0f, std::max(0.0f, _content->Size()[Axis()] - ViewLength()));
}

void ScrollView::MoveTo(float position) {
    _position = position;
    _content->SetAnchoredPosition(Shift(position));
}

} // namespace Engine
