/*
 * Loads popups from templates, shows them at once or in turn, and destroys them once hidden.
 * ShowTemplate places the object, inactive, in the persistent scene and hands it to the one
 * PopupStack, which activates it now or when it reaches the front of the queue. LateUpdate starts
 * the showing after the first frame, and OnHidden gives the popup back to the stack for removal. A
 * queued popup that is visible stands in both lists, and holds back those behind it until it is
 * removed.
 */
#include "engine/ui/Popup.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

namespace Engine {

/// Knows which popups are visible and which wait. All of them live in the persistent scene, so that the unloading of
/// whichever scene was active when they opened does not take them along.
class PopupStack : public Owner {
public:
    PopupStack() {
        Loop::Get().Update.Add(this, &PopupStack::ShowNextInQueue);
        World::Get().Replacing.Add(this, &PopupStack::DropSceneBound);
    }

    void Add(Popup& popup, bool queued) {
        if (queued) {
            queue.emplace_back(&popup);
            ShowNextInQueue();
        } else {
            BringUp(popup);
        }
    }

    void BringUp(Popup& popup) {
        // Update comes here with the front of the queue again and again, so a popup already
        // visible must be left as it is.
        if (std::ranges::count(visible, &popup, &Ref<Popup>::Get) > 0) {
            return;
        }
        std::erase(visible, nullptr);
        visible.emplace_back(&popup);
        // Between canvases of one order, the later object is in front.
        popup.Object().KeepAcrossLoads();
        popup.Object().SetActive(true);
    }

    void Remove(Popup& popup) {
        std::erase(visible, &popup);
        std::erase(queue, &popup);
        popup.Object().SetActive(false);
        popup.Object().Destroy();
    }

    static std::vector<Popup*> Living(const std::vector<Ref<Popup>>& popups) {
        std::vector<Popup*> living;
        for (const Ref<Popup>& popup : popups) {
            if (popup) {
                living.push_back(popup.Get());
            }
        }
        return living;
    }

    std::vector<Ref<Popup>> visible;
    std::vector<Ref<Popup>> queue;

private:
    void ShowNextInQueue() {
        std::erase(queue, nullptr);
        if (!queue.empty()) {
            BringUp(*queue.front());
        }
    }

    void DropSceneBound() {
        for (const auto* popups : {&queue, &visible}) {
            // Living returns a list of its own, so Remove can erase from the stack's lists during
            // the loop.
            for (Popup* popup : Living(*popups)) {
                if (!popup->_survivesSceneLoad) {
                    // Marked so that a later Dismiss, on a popup that had no frame yet, does not
                    // bring it up again.
                    popup->_dismissed = true;
                    Remove(*popup);
                }
            }
        }
    }
};

ENGINE_COMPONENT(Popup);

std::string Popup::TemplateOf(std::string_view name) {
    return fmt::format("popups/{}", name);
}

Popup* Popup::Show(std::string_view name, PopupOptions options) {
    return ShowTemplate(TemplateOf(name), options);
}

Popup* Popup::ShowTemplate(std::string_view templateName, PopupOptions options) {
    const std::string file = fmt::format("{}.json", templateName);
    std::unique_ptr<GameObject> object;
    try {
        object = SceneFile::ReadTemplate({.file = file});
        // Thrown into the catch below, so that a template without these parts is logged and gives
        // null, like one with bad data.
        if (!object->Get<Popup>() || !object->Get<Canvas>()) {
            throw DataError(file, "", "the topmost object of a popup needs a Popup and a Canvas");
        }
    } catch (const DataError& error) {
        Log::Error("[Popup] {}", error.what());
        return nullptr;
    }
    Popup& popup = *object->Get<Popup>();
    popup._instant = options.instant;
    popup.Reset(Phase::Hidden);
    // Stays inactive until BringUp, which for a queued popup may be much later.
    object->SetActive(false);
    World::Get().Place(std::move(object), &Scenes::Persistent().Root());
    Global<PopupStack>().Add(popup, options.queued);
    return &popup;
}

std::vector<Popup*> Popup::Visible() {
    return PopupStack::Living(Global<PopupStack>().visible);
}

std::vector<Popup*> Popup::Queue() {
    return PopupStack::Living(Global<PopupStack>().queue);
}

Popup* Popup::Find(std::string_view name) {
    const std::vector<Popup*> visible = Visible();
    // Searched from the back, so of two popups with one name the one brought up last is found.
    const auto found =
        std::find_if(visible.rbegin(), visible.rend(), [name](Popup* popup) { return popup->Name() == name; });
    return found == visible.rend() ? nullptr : *found;
}

void Popup::Describe(Fields& fields) {
    Transition::Describe(fields);
    fields("modal", _modal)("survivesSceneLoad", _survivesSceneLoad)("hideAfter", _hideAfter);
}

// The late step comes after the first frames of all that became active with this component.
void Popup::LateUpdate() {
    if (!std::exchange(_hadFirstFrame, true)) {
        // A dismissal before the first frame takes effect here, hiding at once instead of showing.
        _dismissed ? BeginHiding(true) : BeginShowing(_instant);
    } else if (IsShown() && _hideAfter > 0s) {
        _timeShown += Time::RealDelta();
        if (_timeShown >= _hideAfter) {
            Hide();
        }
    }
}

void Popup::Adjust(Placement& placement) const {
    Transition::Adjust(placement);
    // Takes no input before its first late step, nor once dismissed, even while the hiding still
    // plays.
    placement.interactive &= _hadFirstFrame && !_dismissed;
}

void Popup::Dismiss(bool instant) {
    const bool again = std::exchange(_dismissed, true);
    if (!_hadFirstFrame && !again) {
        // It gets its first frame, unseen, because that is where the actions that undo its opening are set.
        Global<PopupStack>().BringUp(*this);
    } else if (_hadFirstFrame && (!again || GetPhase() == Phase::Hiding)) {
        // A repeated call gets this far only during the hiding, where it may ask for an instant
        // end.
        BeginHiding(instant);
    }
}

void Popup::OnHidden() {
    Global<PopupStack>().Remove(*this);
}

} // namespace Engine
