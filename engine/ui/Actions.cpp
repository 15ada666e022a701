/*
 * Carries out what scene data lists in a fixed order: hide, show, send, open, then close the popup
 * around the source.
 */
#include "engine/ui/Actions.h"

#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"

namespace Engine {

namespace {

void SetShown(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) {
        if (View* view = object ? object->Get<View>() : nullptr) {
            shown ? view->Show() : view->Hide();
        } else if (object) {
            object->SetActive(shown);
        }
    }
}

} // namespace

void Actions::Describe(Fields& fields) {
    fields("shows", _shows)("hides", _hides)("sends", _sends)("queued", _queued)("closesPopup", _closesPopup);
    if (const auto opens = fields.Take("opens"); opens && !opens->IsNull()) {
        _opens = opens->As<std::string>();
        // An "opens" of "Fail" mentions the template "popups/Fail".
        opens->Mention("template", Popup::TemplateOf(*_opens));
    }
}

void Actions::Run(const GameObject& source) const {
    // Hiding comes first, so an object in both lists is told to show last.
    SetShown(_hides, false);
    SetShown(_shows, true);
    if (_sends) {
        GameEvents::Send(*_sends);
    }
    if (_opens) {
        Popup::Show(*_opens, {.queued = _queued});
    }
    // A source that has no popup among its parents closes nothing.
    if (Popup* popup = _closesPopup ? source.GetInParents<Popup>() : nullptr) {
        popup->Hide();
    }
}

} // namespace Engine
