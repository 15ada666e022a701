#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Engine {

/// The frame loop as the rest of the program sees it: its steps, and the application's pause, focus and quit.
///
/// A frame runs: posted work; Input; scene loads; first frames; fixed steps; the components' Update; Update; tasks;
/// first frames; the components' LateUpdate; LateUpdate; destruction; BeforeRender; Render; Systems. While the
/// application is paused only posted work and Input run.
class Loop {
public:
    static Loop& Get();

    Event<> Input;
    Event<> Update;
    Event<> LateUpdate;
    Event<> BeforeRender;
    Event<> Render;
    Event<> Systems;

    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;

    /// Any key, mouse button or touch went down.
    Event<> AnyButtonPressed;

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    bool HasFocus() const { return _focused; }
    void SetFocus(bool focused);

    /// Ends the loop after this frame.
    void Quit() { _quitRequested = true; }

    /// Ends the loop because the program cannot go on; it exits with this line and a failure code.
    void Fail(std::string reason);

    bool IsQuitRequested() const { return _quitRequested; }
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    std::optional<std::string> _failure;
};

} // namespace Engine
