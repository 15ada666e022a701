/*
 * Turns the popup's two buttons into bus messages, and closes it after a press or when
 * HideDisconnectPopup is invoked. BundleHolder fills in the public fields right after showing it,
 * and Start reads them for analytics, so they have to be set before then.
 */
#include "game/core/popups/PopupDisconnect.h"

#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/level/content/BundleLoader.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(PopupDisconnect);

namespace {

constexpr char WindowType[] = "Disconnect popup";

} // namespace

void PopupDisconnect::Describe(Engine::Fields& fields) {
    fields.Required("reconnectBt", _reconnectBt).Required("closeBt", _closeBt);
}

void PopupDisconnect::OnEnable() {
    DebugLog("PopupDisconnect ENABLED");
    EventController::AddListener<EventMessage::HideDisconnectPopup>(this, &PopupDisconnect::HideDisconnectPopup);
}

void PopupDisconnect::Start() {
    if (isError) {
        AnalyticCore::Instance().CastError(isNetError ? "BundleNetLoading" : "BundleCacheLoading",
                                           BundleLoader::LastUrl());
    }
    AnalyticCore::Instance().CastWindowShown(WindowType);
    _reconnectBt->SetAction(this, [this] { Answer(Bus().OnReconnectBtClicked); });
    _closeBt->SetAction(this, [this] { Answer(Bus().OnReconnectCloseBtClicked); });
}

void PopupDisconnect::OnDisable() {
    DebugLog("PopupDisconnect DISABLED");
    EventController::RemoveListener<EventMessage::HideDisconnectPopup>(this);
}

void PopupDisconnect::HideDisconnectPopup() {
    // A popup already on its way out is neither hidden nor reported as closed a second time.
    if (!GetPopup().IsHiding()) {
        AnalyticCore::Instance().CastWindowClosed(WindowType);
        DebugLog("PopupDisconnect : Hide");
        GetPopup().Hide();
    }
}

void PopupDisconnect::Answer(const Message<>& answer) {
    answer.Send();
    // This runs before the hiding starts. BundleHolder uses it to forget this popup, so that a
    // later failure can open a new one.
    if (OnPopupHided) {
        OnPopupHided();
    }
    GetPopup().Hide();
}

} // namespace Tamberlo::Game
