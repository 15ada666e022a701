/*
 * Holds the pause, focus and failure state, and raises an event only when a value really changes.
 */
#include "engine/core/Loop.h"

#include "engine/core/Global.h"
#include "engine/storage/Prefs.h"

namespace Engine {

Loop& Loop::Get() {
    return Global<Loop>();
}

void Loop::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    PauseChanged.RaiseGuarded(paused);
    if (paused) {
        // A paused application may be killed without another word.
        Prefs::Save();
    }
}

void Loop::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        FocusChanged.RaiseGuarded(focused);
    }
}

void Loop::Fail(std::string reason) {
    // The first reason stands; a later call merely asks to quit again.
    if (!_failure) {
        _failure = std::move(reason);
    }
    Quit();
}

} // namespace Engine
