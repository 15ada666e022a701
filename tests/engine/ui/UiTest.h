#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// An engine with no content and a screen of 540 by 960 pixels, so that a pixel is two units of a canvas.
class UiTest : public EngineTest {
protected:
    using Strings = std::vector<std::string>;

    UiTest() : EngineTest(Packed::Empty) {}

    /// Makes a canvas with these children, and runs its first frame.
    void Build(std::string_view children) {
        Engine::InstantiateDescribed(
            {{"components", {{"Canvas", Engine::Json::object()}}}, {"children", Engine::Json::parse(children)}});
        Step();
    }

    static Engine::GameObject& Object(std::string_view path) {
        Engine::GameObject* found = Engine::Scenes::FindObject(path, Engine::Search::IncludeInactive);
        return found ? *found : throw std::runtime_error("no object " + std::string(path));
    }

    template <class T>
    static T& Get(std::string_view path) {
        return *Engine::Ref(Object(path).Get<T>());
    }

    static glm::vec2 Centre(std::string_view path) {
        return Engine::Screen::PlacementOf(Object(path)).CentreOnScreen();
    }

    /// Left, top, right and bottom, in pixels.
    static std::vector<float> Edges(std::string_view path) {
        const Engine::Placement placement = Engine::Screen::PlacementOf(Object(path));
        const Engine::Rect pixels = placement.toScreen.Bounds(placement.area);
        return {std::round(pixels.min.x), std::round(pixels.min.y), std::round(pixels.max.x), std::round(pixels.max.y)};
    }

    void TapAt(glm::vec2 pixel) {
        Engine::Input::PressPointer(pixel);
        Step();
        Engine::Input::ReleasePointer(pixel);
        Step();
    }
    void Tap(std::string_view path) { TapAt(Centre(path)); }

    /// Puts the word into the record whenever the event is raised.
    void Note(Engine::Event<>& event, std::string word) {
        event.Add(&_owner, [this, word] { _record.push_back(word); });
    }
    Strings TakeRecord() { return std::exchange(_record, {}); }

    Engine::Owner _owner;
    Strings _record;
};

} // namespace Testing
