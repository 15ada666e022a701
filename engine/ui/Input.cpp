#include "engine/ui/Input.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"

#include <glm/geometric.hpp>

#include <utility>

namespace Engine {

namespace {

/// How far a pointer may stray and still tap, and how far a notch of the wheel scrolls, in the scroll view's units.
constexpr float DragThreshold = 24;
constexpr float WheelStep = 140;

/// What the pointer has hold of while it is down.
struct Grip {
    Ref<Control> control;
    Ref<ScrollView> scroll;
    glm::vec2 pixel{0};
    bool dragging = false;
};

struct InputState {
    Grip grip;
    Event<glm::vec2> pointerPressed;
    Event<int> keyPressed;
    std::vector<Touch> touches;
};

template <class T>
T* At(glm::vec2 pixel) {
    const GameObject* hit = Screen::ObjectAt(pixel);
    return hit && Screen::PlacementOf(*hit).interactive ? hit->GetInParents<T>() : nullptr;
}

Affine FromScreen(const Component& component) {
    return Screen::PlacementOf(component.Object()).toScreen.Inverse();
}

/// Asked before each call, because the call before may have locked, hidden or destroyed the control.
bool Answers(const Ref<Control>& control) {
    return control && control->TakesInput();
}

void Press(const Ref<Control>& control, glm::vec2 pixel) {
    if (Answers(control)) {
        control->OnPointerAt(FromScreen(*control) * pixel);
        control->OnPress();
    }
}

void LetGoOfControl(Grip& grip) {
    if (const Ref<Control> control = std::exchange(grip.control, nullptr)) {
        control->OnHeld(false);
    }
}

} // namespace

void Input::PressPointer(glm::vec2 pixel) {
    CancelPointer();
    Loop::Get().AnyButtonPressed.RaiseGuarded();
    PointerPressed().RaiseGuarded(pixel);
    Grip& grip = Global<InputState>().grip;
    grip = {At<Control>(pixel), At<ScrollView>(pixel), pixel};
    if ((grip.scroll && grip.scroll->Grab()) || !Answers(grip.control)) {
        grip.control = nullptr;
        return;
    }
    grip.control->OnHeld(true);
    if (!grip.scroll) {
        Press(grip.control, pixel);
    }
}

Event<glm::vec2>& Input::PointerPressed() {
    return Global<InputState>().pointerPressed;
}

void Input::MovePointer(glm::vec2 pixel) {
    Grip& grip = Global<InputState>().grip;
    if (grip.scroll) {
        const glm::vec2 shift = FromScreen(*grip.scroll).Direction(pixel - grip.pixel);
        if (grip.dragging || glm::length(shift) > DragThreshold) {
            LetGoOfControl(grip);
            grip.dragging = true;
            grip.pixel = pixel;
            grip.scroll->Drag(shift);
        }
    } else if (Answers(grip.control)) {
        grip.control->OnPointerAt(FromScreen(*grip.control) * pixel);
    }
}

void Input::ReleasePointer(glm::vec2 pixel) {
    MovePointer(pixel);
    const Grip grip = Global<InputState>().grip;
    CancelPointer();
    // A pointer that has not moved is still on its control, although that has sunk away from under it.
    if (!grip.control || (grip.control != At<Control>(pixel) && pixel != grip.pixel)) {
        return;
    }
    if (grip.scroll) {
        Press(grip.control, pixel);
    }
    if (Answers(grip.control)) {
        grip.control->OnClick();
    }
}

void Input::CancelPointer() {
    Grip grip = std::exchange(Global<InputState>().grip, {});
    LetGoOfControl(grip);
    if (grip.scroll) {
        grip.scroll->Release();
    }
}

void Input::TurnWheel(glm::vec2 pixel, float notches) {
    if (ScrollView* scroll = At<ScrollView>(pixel)) {
        scroll->SetPosition(scroll->Position() - notches * WheelStep);
    }
}

void Input::PressKey(int key) {
    Loop::Get().AnyButtonPressed.RaiseGuarded();
    KeyPressed().RaiseGuarded(key);
}

Event<int>& Input::KeyPressed() {
    return Global<InputState>().keyPressed;
}

std::vector<Touch>& Input::Touches() {
    return Global<InputState>().touches;
}

} // namespace Engine
