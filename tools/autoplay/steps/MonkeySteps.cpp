// Random play, to shake out what no script thinks of.

#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "game/level/ui/LevelChooseButtonUi.h"
#include "tools/autoplay/Gestures.h"
#include "tools/autoplay/Step.h"

#include <algorithm>

namespace Autoplay {

using namespace Engine;

namespace {

// However the taps fall, a player who is not trapped comes back to a choice or the lobby far more often than this.
constexpr int MostTapsAway = 1500;

bool Chance(int percent) {
    return Random::Range(0, 100) < percent;
}

GameObject* AnyControlInReach() {
    std::vector<Control*> controls = Scenes::FindComponents<Control>();
    Random::Shuffle(controls);
    const auto found = std::ranges::find_if(controls, [](Control* control) { return !Obstacle(control->Object()); });
    return found == controls.end() ? nullptr : &(*found)->Object();
}

/// At a level's choice, or in the lobby with nothing in the way.
bool IsAtPlay() {
    const auto* choice = Scenes::FindComponent<Tamberlo::Game::LevelChooseButtonUi>();
    const GameObject* play = Scenes::FindObject("LobbyView/Play");
    return (choice && !Obstacle(choice->Object())) || (play && !Obstacle(*play));
}

void TapAnywhere(Player& player) {
    const auto anyPixel = [] {
        return glm::vec2(Random::Range(0, Screen::Size().x), Random::Range(0, Screen::Size().y));
    };
    const glm::vec2 down = anyPixel();
    const glm::vec2 up = Chance(20) ? anyPixel() : down;
    Input::PressPointer(down);
    Input::MovePointer(up);
    player.Step();
    Input::ReleasePointer(up);
}

void TapAControl(Player& player) {
    GameObject* control = nullptr;
    player.RunUntil([&] { return (control = AnyControlInReach()) != nullptr; }, "control that can be tapped");
    const glm::vec2 pixel = Screen::PlacementOf(*control).CentreOnScreen();
    // Now and then an impatient second and third tap.
    for (int taps = Chance(20) ? 3 : 1; taps > 0; --taps) {
        Input::PressPointer(pixel);
        player.Step();
        Input::ReleasePointer(pixel);
    }
}

void Interrupt(Player& player) {
    if (Chance(50)) {
        player.Clock().ShiftDate(std::chrono::hours(Random::Range(-48, 96)));
        return;
    }
    Loop::Get().SetPaused(true);
    player.Step();
    player.Clock().Advance(std::chrono::seconds(Random::Range(0, Chance(50) ? 60 : 100'000)));
    Loop::Get().SetPaused(false);
}

void Monkey(Player& player, const Arguments& arguments) {
    int tapsAway = 0;
    bool wasAtPlay = false;
    for (int tapsLeft = NumberIn<int>(arguments[0]); tapsLeft > 0; --tapsLeft) {
        Chance(50) ? TapAnywhere(player) : TapAControl(player);
        if (Chance(2)) {
            Interrupt(player);
        }
        for (int frames = Random::Range(0, Chance(10) ? 60 : 6); frames > 0; --frames) {
            player.Step();
        }
        // Only coming back counts: a choice that leads nowhere traps the player as surely as a popup without a way out.
        const bool atPlay = IsAtPlay();
        tapsAway = atPlay && !wasAtPlay ? 0 : tapsAway + 1;
        wasAtPlay = atPlay;
        if (tapsAway > MostTapsAway) {
            throw std::runtime_error("no way back to a level or the lobby");
        }
    }
}

const StepTable Steps = {{"monkey TAPS", Monkey}};

} // namespace

} // namespace Autoplay
