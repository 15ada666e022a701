/*
 * Plays pointer gestures on scene objects and tells what would keep one from landing.
 * WaitUntilInReach runs frames until Obstacle finds nothing in the way. Tap and Drag make no such
 * check and aim at where the object is when they are called, so the wait belongs before them.
 */
#include "tools/autoplay/Gestures.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "engine/ui/Transition.h"

#include <stdexcept>

namespace Autoplay {

using namespace Engine;

namespace {

// A null object ends the climb, so a miss on the screen counts as outside.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

} // namespace

std::optional<std::string> Obstacle(const GameObject& target) {
    if (!target.IsActiveInHierarchy()) {
        return "is not active";
    }
    const Placement placement = Screen::PlacementOf(target);
    const glm::vec2 pixel = placement.CentreOnScreen();
    if (!placement.Covers(pixel)) {
        return "is out of sight";
    }
    const Control* control = target.GetInParents<Control>();
    const GameObject* hit = Screen::ObjectAt(pixel);
    // A hit anywhere in the nearest control counts, so a label lying over a button's icon does not
    // cover the icon.
    if (!IsWithin(hit, control ? control->Object() : target)) {
        return hit ? "is covered by " + hit->Path() : "catches no pointer";
    }
    if (const auto* transition = target.GetInParents<Transition>(); transition && !transition->IsShown()) {
        return "is still appearing, or hiding";
    }
    return control && !control->TakesInput() ? std::optional<std::string>("takes no input") : std::nullopt;
}

void Tap(Player& player, const GameObject& target) {
    // The spot is fixed before the press and the target is not touched again, so the tap may move
    // or destroy it.
    const glm::vec2 pixel = Screen::PlacementOf(target).CentreOnScreen();
    Input::PressPointer(pixel);
    player.Step();
    Input::ReleasePointer(pixel);
    player.Step();
}

GameObject& WaitUntilInReach(Player& player, std::string_view path) {
    GameObject* target = nullptr;
    std::optional<std::string> obstacle;
    try {
        player.RunUntil(
            [&] {
                // Looked up afresh for each test, because a frame may destroy or replace the
                // object.
                target = Scenes::FindObject(path);
                obstacle = target ? Obstacle(*target) : "is not there, or not active";
                return !obstacle;
            },
            "way to it");
    } catch (const std::runtime_error& error) {
        // Reads, for example, "no way to it; it is covered by PopupWin".
        throw std::runtime_error(fmt::format("{}; it {}", error.what(), obstacle.value_or("")));
    }
    return *target;
}

void Drag(Player& player, const GameObject& target, glm::vec2 way) {
    constexpr int Frames = 12;
    const Placement placement = Screen::PlacementOf(target);
    const glm::vec2 from = placement.CentreOnScreen();
    const glm::vec2 pixels = placement.toScreen.Direction(way);
    Input::PressPointer(from);
    for (int frame = 1; frame <= Frames; ++frame) {
        // Without the cast the fraction would be an integer division, 0 until frame 12. For 240
        // pixels, each frame moves 20.
        Input::MovePointer(from + pixels * (static_cast<float>(frame) / Frames));
        player.Step();
    }
    player.RunFor(500ms);
    Input::ReleasePointer(from + pixels);
    player.Step();
}

} // namespace Autoplay
