/*
 * Turns each pointer press into an analytics record of where it landed and what lay there. The
 * constructor subscribes, so creating and destroying the object is the only switch.
 */
#include "framework/services/policy/PolicyTapListener.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Input.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Corvane::Framework {

PolicyTapListener::PolicyTapListener(IPolicyTapAnalyticsTracker& analyticsTracker)
    : _analyticsTracker(analyticsTracker) {
    Engine::Input::PointerPressed().Add(this, &PolicyTapListener::ReportTap);
}

void PolicyTapListener::ReportTap(glm::vec2 pixel) {
    std::string objects;
    for (const Engine::GameObject* object : Engine::Screen::ObjectsAt(pixel)) {
        // Each name is followed by the separator, so the text ends with one; it stays empty when
        // nothing was hit.
        objects += object->Name() + " > ";
    }
    const glm::dvec2 screen = Engine::Screen::Size();
    const glm::dvec2 position(pixel.x, screen.y - pixel.y); // Reports count from the bottom left.
    // On a screen of 400 by 800, a press at (100, 200) gives the position (100, 600) and the share
    // (0.25, 0.75).
    const glm::dvec2 relative = position / screen;
    Engine::Log::Info("posX = {}, posY = {}, relX = {}, relY = {}, objects = {}", position.x, position.y, relative.x,
                      relative.y, objects);

    // Keeps two decimals for the tracker, 0.256 becoming 0.26, while the log line above has the
    // full values.
    const auto rounded = [](double value) { return std::nearbyint(value * 100) / 100; };
    _analyticsTracker.TrackPolicyTap({{"-posX", rounded(position.x)},
                                      {"-posY", rounded(position.y)},
                                      {"-relX", rounded(relative.x)},
                                      {"-relY", rounded(relative.y)},
                                      {"-objects", objects}});
}

} // namespace Corvane::Framework
