#pragma once

#include "engine/ui/Transition.h"

#include <string_view>

namespace Engine {

/// A part of a screen that fades in and out. A hidden view's object is inactive.
class View : public Transition {
public:
    /// The first view, hidden or not, whose object has that name; null when there is none.
    static View* Find(std::string_view name);

    void Show() { Appear(false); }
    void ShowAtOnce() { Appear(true); }
    void Hide() { Disappear(false); }
    void HideAtOnce() { Disappear(true); }

    /// Shown, or on its way there.
    bool IsVisible() const { return Object().IsActive() && (GetPhase() == Phase::Showing || IsShown()); }

private:
    void Appear(bool instant);
    void Disappear(bool instant);
    void OnHidden() override;
};

} // namespace Engine
