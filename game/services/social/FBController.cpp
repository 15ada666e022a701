/*
 * Runs one Facebook login at a time and reports its start and end on the message bus. Login raises
 * _isInProcess and hands two callbacks to the provider: success saves the account, tracks it and
 * starts a short wait, while a cancel shows a popup. Success, cancel and a data conflict all end
 * in FinishedPending, which lowers the flag again.
 */
#include "game/services/social/FBController.h"

#include "backend/services/attributes/UserAttributes.h"
#include "engine/core/Waits.h"
#include "engine/ui/Popup.h"
#include "framework/services/social/FacebookProvider.h"
#include "game/core/DebugLog.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Server.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

#include <fmt/ranges.h>

#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(FBController);

using Corvane::Framework::FacebookProvider;

namespace {

constexpr auto WAIT_FOR_DATA_CONFLICT_TIME = 5s;

const Platform::ISocialSdk& Sdk() {
    return Platform::Sdk<Platform::ISocialSdk>();
}

} // namespace

bool FBController::CanShowButton() const {
    // The remote flag overrules the rest. A running login keeps the button visible; otherwise a
    // stored id hides it even when the SDK reports nobody logged in. An id of blanks only counts
    // as none.
    return Flags().FbBtActive &&
           (_isInProcess || (Sdk().IsInitialized() && !Sdk().IsLoggedIn() && Engine::Trim(_fbId).empty()));
}

void FBController::Login() {
    // The exchange sets the flag and tests its old value in one step, so a second tap during a
    // login returns before any event is sent or the provider is called again.
    if (std::exchange(_isInProcess, true)) {
        DebugWarning("[FBController] Can't login, it's already in process");
        return;
    }
    DebugLog("[FBController] Login");
    AdController::DisableTriggerOnAppUnpaused();
    // Copied before the provider starts, so this key holds the items equipped at the moment the
    // login began.
    PlayerPrefsHelper::SetString("tempEquipedItems", PlayerPrefsHelper::GetString(PrefsKeys::EQUIPPED_ITEMS_KEY));
    Bus().OnFBAuthorizationStarted.Send();
    FacebookProvider::Instance().Init(Guard(&FBController::OnFacebookAuthorized),
                                      Guard(&FBController::OnFacebookLoginCancelled));
}

void FBController::Start() {
    DebugLog("[FBController] Start (Initialized {} LoggedIn {})", Sdk().IsInitialized(), Sdk().IsLoggedIn());
}

void FBController::InitSingleton() {
    Object().KeepAcrossLoads();
    _fbId = PlayerPrefsHelper::GetString(PrefsKeys::FB_ID_KEY);
    // A conflict ends the pending state at once, without waiting for the timer in
    // WaitForDataConflict.
    Bus().OnUserDataConflictResolving.Receive.Add(this, &FBController::FinishedPending);
}

void FBController::OnFacebookAuthorized() {
    // Saving comes first because it fills _fbId, which the tracking then sends as the user
    // property.
    SaveAccountData();
    TrackFacebookAuthorized();
    Run(WaitForDataConflict());
}

void FBController::OnFacebookLoginCancelled() {
    DebugLog("[FBController] OnFacebookLoginCancelled");
    Engine::Popup::Show("PopupLoginFail", {.instant = true});
    AnalyticCore::Instance().CastSocialNetworklogin("facebook", "cancel");
    FinishedPending();
}

void FBController::SaveAccountData() {
    const FacebookProvider& provider = FacebookProvider::Instance();
    _fbId = provider.GetPlayerUserID();
    PlayerPrefsHelper::SetString(PrefsKeys::FB_ID_KEY, _fbId);
    Server::Instance().UserAttributes().facebook.SetValue(provider.PlayerProfile()->ToJSONString(true));
}

void FBController::TrackFacebookAuthorized() const {
    AnalyticCore::Instance().SetProductUserProperty("socialId", _fbId);
    AnalyticCore::Instance().CastSocialNetworklogin("facebook", "success");
    const auto token = Sdk().CurrentAccessToken();
    if (!token) {
        DebugLog("[FBController] AccessToken or Permissions is null");
    }
    // Without a token the list is empty, so the line below is still logged, just with no
    // permissions.
    const auto permissions = token ? token->permissions : std::vector<std::string>();
    DebugLog("[FBController] OnFacebookAuthorized {} \n Permissions:\n{}", _fbId, fmt::join(permissions, "\n"));
}

Engine::Task<> FBController::WaitForDataConflict() {
    DebugLog("[FBController] WaitForDataConflict");
    co_await Engine::Delay(WAIT_FOR_DATA_CONFLICT_TIME);
    FinishedPending();
}

void FBController::FinishedPending() {
    // Both the conflict event and the timer can arrive for one login. If the conflict comes after
    // 2 s, it clears the flag and sends the event; the timer at 5 s then finds false and sends
    // nothing.
    if (std::exchange(_isInProcess, false)) {
        DebugLog("[FBController] FinishedPending");
        Bus().OnFBFinishedPending.Send();
    }
}

} // namespace Tamberlo::Game
