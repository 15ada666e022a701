#pragma once

#include "engine/ui/Transition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct PopupOptions {
    /// Waits, inactive, until the queued popups before it have hidden. It does not wait for any other.
    bool queued = false;
    bool instant = false;
};

/// A window over everything else, on a canvas of its own. Each opening makes a new object, which is destroyed after
/// hiding; the popup that appeared last is in front.
///
/// Its components have their first frame after the opening returns and before any of its four events, so they can
/// always hang their actions on those.
class Popup : public Transition {
public:
    /// Opens the content file "popups/<name>.json". A missing or malformed one is logged and gives null.
    static Popup* Show(std::string_view name, PopupOptions options = {});
    /// The same, giving the popup's component of that type.
    template <class T>
    static T* Show(std::string_view name, PopupOptions options = {}) {
        Popup* popup = Show(name, options);
        return popup ? popup->Object().GetInChildren<T>(Search::IncludeInactive) : nullptr;
    }
    static Popup* ShowTemplate(std::string_view templateName, PopupOptions options = {});
    static std::string TemplateOf(std::string_view name);

    /// The popups that have appeared and not yet finished hiding, from back to front.
    static std::vector<Popup*> Visible();
    /// The frontmost of them that has that name, or null.
    static Popup* Find(std::string_view name);
    /// The queued popups, the visible one first. It stays here until its HideFinished has been raised.
    static std::vector<Popup*> Queue();

    const std::string& Name() const { return Object().Name(); }

    /// Either wins over a showing that has not finished, and raises both hiding events, once.
    void Hide() { Dismiss(false); }
    void HideAtOnce() { Dismiss(true); }
    /// True from the first call to hide it.
    bool IsHiding() const { return _dismissed; }

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void Adjust(Placement& placement) const override;
    bool CatchesPointer() const override { return _modal; }

private:
    friend class PopupStack;

    void Dismiss(bool instant);
    void OnHidden() override;

    bool _modal = true;
    bool _survivesSceneLoad = false;
    Seconds _hideAfter{}; ///< When set, it hides by itself after this much real time in full view.
    Seconds _timeShown{};
    bool _instant = false;
    bool _hadFirstFrame = false;
    bool _dismissed = false;
};

} // namespace Engine
