/*
 * Works out the button's whole look from FBController whenever a login message, fetched data or
 * the start of the SDK may have changed it. UpdateFBButton reads everything afresh, so the
 * messages need not say what happened.
 */
#include "game/core/ui/SocialLoginButton.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/services/social/FBController.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(SocialLoginButton);

void SocialLoginButton::Describe(Engine::Fields& fields) {
    fields.Required("face", _face).Required("preloader", _preloader);
}

// It listens for its whole life, since it must also hear when to come back.
void SocialLoginButton::Awake() {
    MainMessageBus& bus = Bus();
    for (Message<>* message : {&bus.OnFBAuthorizationStarted, &bus.OnFBAuthorizationFinished,
                               &bus.OnFBAuthorizationCancelled, &bus.OnFBFinishedPending}) {
        message->Receive.Add(this, &SocialLoginButton::UpdateFBButton);
    }
    EventController::AddListener<EventMessage::OnDataFetched>(this, &SocialLoginButton::UpdateFBButton);
    // Sets the first look without waiting for a message.
    UpdateFBButton();
    Run(UpdateWhenSdkStarts());
}

Engine::Task<> SocialLoginButton::UpdateWhenSdkStarts() {
    co_await Engine::WaitUntil([] { return Platform::Sdk<Platform::ISocialSdk>().IsInitialized(); });
    UpdateFBButton();
}

void SocialLoginButton::UpdateFBButton() {
    const FBController& login = FBController::Instance();
    _face->SetActive(!login.IsInProcess());
    _preloader->SetActive(login.IsInProcess());
    // This can switch off the very object that holds this component. The listeners from Awake stay
    // registered, so a later message can switch it on again.
    Object().SetActive(login.CanShowButton());
}

} // namespace Tamberlo::Game
