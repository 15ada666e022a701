/*
 * Activates the app in the social SDK at start and on each return from a pause, initializing the
 * SDK first if needed, and logs the start of trials.
 */
#include "framework/analytics/facebook/FacebookTracker.h"

#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

namespace Corvane::Framework::Analytics {
namespace {

Platform::ISocialSdk& Sdk() {
    return Platform::Sdk<Platform::ISocialSdk>();
}

Engine::Task<> ActivateApp() {
    if (!Sdk().IsInitialized()) {
        co_await Sdk().Initialize();
    }
    // Checked again because the initialization may have failed; the next return from a pause then
    // tries anew.
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    }
}

} // namespace

FacebookTracker::FacebookTracker() {
    Run(ActivateApp());
}

void FacebookTracker::OnApplicationPause(bool pause) {
    if (!pause) {
        Run(ActivateApp());
    }
}

void FacebookTracker::TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) {
    // A trial that starts before the SDK is ready is dropped, not queued.
    if (Sdk().IsInitialized()) {
        Sdk().LogAppEvent("StartTrial", static_cast<float>(trial.PriceUsd),
                          {{"fb_subscription_id", trial.ProductId}, {"fb_currency", "USD"}});
    }
}

} // namespace Corvane::Framework::Analytics
