/*
 * Checks how SDL events reach the loop and the buttons through a window. The fixture opens a
 * window on SDL's dummy driver. Its senders push one made-up event each and step the engine, so
 * that the event has been handled when they return. The tests then read the state of the loop, or
 * the clicks that UiTest has recorded.
 */
#include "engine/ui/Window.h"

#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTest.h"

#include <SDL.h>

namespace Engine {
namespace {

class WindowTest : public Testing::UiTest {
protected:
    WindowTest() {
        // SDL chooses its driver when video starts, so the hint comes before the window. Override
        // priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _window.emplace("Test");
        Step();
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        Step();
    }
    void SendWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void SendMouse(bool down, glm::ivec2 at) {
        Send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                         .button = SDL_BUTTON_LEFT,
                         .state = down,
                         .x = at.x,
                         .y = at.y}});
    }

    // Optional, because a plain member would be built before the constructor's body sets the hint.
    std::optional<Window> _window;
};

TEST_F(WindowTest, MinimisingPausesButLosingTheFocusDoesNot) {
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Loop::Get().HasFocus() || Loop::Get().IsPaused());
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Loop::Get().IsPaused());
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Loop::Get().IsPaused());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Loop::Get().IsQuitRequested());
}

TEST_F(WindowTest, AMinimisedGameDrawsNothing) {
    const Owner listener;
    int frames = 0;
    Loop::Get().Render.Add(&listener, [&frames] { ++frames; });
    SendWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Frames drawn while the minimising event was being handled do not count.
    frames = 0;
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(frames, 0);
    SendWindow(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_EQ(frames, 1);
}

TEST_F(WindowTest, TheMouseClicksUnlessTheFocusGoesInBetween) {
    Build(
        R"([{"name": "Go", "components": {"RectTransform": {"anchor": "top", "pivot": "top", "size": 99}, "Button": {}}}])");
    Note(Get<Button>("Go").Clicked, "click");
    // The uninterrupted pass comes first and proves that the click hits the button, so the empty
    // record of the second is due to the lost focus.
    for (const bool interrupted : {false, true}) {
        const glm::ivec2 at = Centre("Go");
        SendMouse(true, at);
        if (interrupted) {
            SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        }
        SendMouse(false, at);
        EXPECT_EQ(TakeRecord().empty(), interrupted);
    }
    EXPECT_THAT(Logged().Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
