/*
 * Updates the consent information, shows the form if ads still cannot be requested, and then
 * publishes the status to the waiting callbacks, the tracker and the event's listeners, in that
 * order. Errors are logged but do not stop the publishing, so callers are released after a failure
 * too.
 */
#include "framework/services/consent/ConsentService.h"

#include "engine/core/Log.h"
#include "framework/services/consent/AdTimeScaleController.h"
#include "platform/Sdk.h"

namespace Corvane::Framework {
namespace {

/// Logs the error, if there is one, and returns whether there was none.
bool Succeeded(const std::optional<Platform::ConsentError>& error) {
    if (error) {
        Engine::Log::Error("[ConsentService] {} - {}", error->code, error->message);
    }
    return !error;
}

Engine::Task<> AskPlayer(Platform::IConsentSdk* sdk) {
    const auto loadError = co_await sdk->LoadForm();
    Engine::Log::Info("[ConsentService] ConsentForm loading callback");
    if (!Succeeded(loadError)) {
        co_return;
    }
    // Time stops only once the form has loaded, so a failed load never freezes the game. It
    // resumes before the dismissal error is examined, whatever the outcome.
    AdTimeScaleController::Zero();
    const auto dismissError = co_await sdk->ShowForm();
    Engine::Log::Info("[ConsentService] ConsentForm dismissed callback");
    AdTimeScaleController::Restore();
    Succeeded(dismissError);
}

} // namespace

void ConsentService::RequestConsentInformation() {
    // The order matters: the flag is set only when a request really starts, since the end of that
    // request is what clears it.
    if (!ConsentResolved() && !std::exchange(_requested, true)) {
        Run(Request());
    }
}

void ConsentService::RequestConsentInformation(Engine::Owner* owner, std::function<void()> callback) {
    // Nobody waits twice: after a first request that failed, the game goes on while the next one runs.
    if (_ready) {
        callback();
    } else {
        _waiting.Add(owner, std::move(callback));
    }
    RequestConsentInformation();
}

Engine::Task<> ConsentService::Request() {
    auto& sdk = Platform::Sdk<Platform::IConsentSdk>();
    Engine::Log::Info("[ConsentService] RequestConsentInformation");
    const auto error = co_await sdk.Update(false);
    Engine::Log::Info("[ConsentService] OnConsentInfoUpdated");
    Engine::Log::Info("[ConsentService] Consent status = {}", ToString(sdk.Status()));
    if (Succeeded(error) && !sdk.CanRequestAds()) {
        co_await AskPlayer(&sdk);
    }
    // The status is read again here because the player's answer to the form may have changed it.
    SetStatus(sdk.Status());
}

void ConsentService::SetStatus(Framework::ConsentStatus status) {
    Engine::Log::Info("[ConsentService] SetStatus. ConsentStatus = {0} / {0}", ToString(status));
    _status = status;
    // Both flags change before the callbacks run. A callback that registers another then has it
    // called at once, not added to a list about to be cleared, and can start a new request.
    _ready = true;
    _requested = false;
    _waiting.Raise();
    _waiting.Clear();
    if (_analyticsTracker) {
        _analyticsTracker->TrackConsentStatus(status);
    }
    OnConsentStatusReady.Raise(ConsentGranted());
}

} // namespace Corvane::Framework
