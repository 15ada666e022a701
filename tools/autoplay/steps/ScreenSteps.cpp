// The steps that touch the screen or look at it.

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "tools/autoplay/Gestures.h"
#include "tools/autoplay/Step.h"

namespace Autoplay {

using namespace Engine;

namespace {

void WaitForPopup(Player& player, const Arguments& arguments) {
    player.RunUntil(
        [&] {
            // Looked up anew each time, as the popup may not exist yet when the wait begins.
            const Popup* popup = Popup::Find(arguments[0]);
            return popup && popup->IsShown();
        },
        "such popup");
}

void OpenPopup(Player& player, const Arguments& arguments) {
    // A stand-in's sheet is no popup: some appear only when a store or an update says so.
    if (arguments[0].starts_with("Sheet")) {
        // "SheetAd" is built from "sheets/SheetAd" and outlives scene loads. The frame after it
        // lets the sheet take part in the game before the next step looks for it.
        Instantiate(fmt::format("sheets/{}", arguments[0])).KeepAcrossLoads();
        player.Step();
        return;
    }
    // A refusal is told at once, rather than after waiting for a popup that will not come.
    if (!Popup::Show(arguments[0])) {
        throw std::runtime_error("that popup cannot be opened");
    }
    WaitForPopup(player, arguments);
}

void WaitForText(Player& player, const Arguments& arguments) {
    // Lives outside the check so that the text seen last is still known once the wait has failed.
    std::string shown;
    const auto matches = [&] {
        const GameObject* object = Scenes::FindObject(arguments[0]);
        const Text* text = object ? object->GetInChildren<Text>() : nullptr;
        shown = text ? "'" + text->GetText() + "'" : "not there";
        return text && text->GetText() == arguments[1];
    };
    try {
        player.RunUntil(matches, "such text");
    } catch (const std::runtime_error& error) {
        // Adds what was there instead, such as "; it is 'Play'", or "; it is not there" if the
        // object or its text was missing. The quotes tell an empty text from a missing one.
        throw std::runtime_error(fmt::format("{}; it is {}", error.what(), shown));
    }
}

// Words in capitals stand for arguments, which the steps read by position: in "drag PATH X Y" the
// path is 0, X is 1 and Y is 2.
const StepTable Steps = {
    {"tap PATH",
     [](Player& player, const Arguments& arguments) { Tap(player, WaitUntilInReach(player, arguments[0])); }},
    {"drag PATH X Y",
     [](Player& player, const Arguments& arguments) {
         const glm::vec2 way{NumberIn<float>(arguments[1]), NumberIn<float>(arguments[2])};
         Drag(player, WaitUntilInReach(player, arguments[0]), way);
     }},
    {"key CHARACTER", [](Player&, const Arguments& arguments) { Input::PressKey(arguments[0].front()); }},
    {"open POPUP", OpenPopup},
    {"wait popup NAME", WaitForPopup},
    {"wait text PATH TEXT", WaitForText},
    {"screen WIDTH HEIGHT",
     [](Player& player, const Arguments& arguments) {
         Screen::SetSize({NumberIn<int>(arguments[0]), NumberIn<int>(arguments[1])});
         // Runs a frame at the new size, so that the next step does not meet a layout made for the
         // old one.
         player.Step();
     }},
    {"screenshot FILE", [](Player&, const Arguments& arguments) { Screen::SavePng(arguments[0]); }},
};

} // namespace

} // namespace Autoplay
