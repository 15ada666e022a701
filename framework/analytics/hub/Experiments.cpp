/*
 * Collects the player's test groups from the configuration and sends them to the hub. Start either
 * marks the report as done or hooks into the configuration, whose callback starts a task that
 * waits for the start-up gate, then for the fetch, and then sends. The stored mark is checked at
 * the start and again right before sending.
 */
#include "framework/analytics/hub/Experiments.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/storage/Prefs.h"
#include "framework/analytics/hub/BasicAnalyticsTracker.h"
#include "framework/services/config/Config.h"
#include "framework/services/consent/ATTInitializer.h"
#include "framework/services/firebase/FirebaseHelper.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

constexpr auto ActivationEvent = "TutorialDecide";
constexpr auto ActivationSentKey = "ActivationEventSent";
constexpr auto PollInterval = 200ms;

/// Firebase drops what it is given before it is up, which is often later than the activation.
Engine::Task<> TellFirebase() {
    co_await Engine::WaitUntil(FirebaseHelper::Available);
    FirebaseHelper::LogEvent(ActivationEvent);
    Engine::Log::Info("TutorialDecide sent");
}

} // namespace

Engine::Json ReadExperiments(const Config& config) {
    Engine::Json experiments = Engine::Json::object();
    for (const std::string& key : config.GetKeysByPrefix("test_")) {
        // Indexing creates the key with null, so an experiment without a value is still listed.
        Engine::Json& group = experiments[key];
        if (!config.GetRawValue(key).is_null()) {
            group = config.GetConfigValue(key, "");
        }
    }
    return experiments;
}

void TestsActivationService::Start(int sessionId, Config& config) {
    // A later session may no longer report, so the mark is set even when nothing was sent.
    if (sessionId > 0) {
        Engine::Prefs::SetInt(ActivationSentKey, 1);
    } else if (!Engine::Prefs::HasKey(ActivationSentKey)) {
        config.AddOnInitializedCallback(this, [this](Config& initialized) {
            // If the callback runs again, the earlier wait is dropped, so that only one can send.
            Stop();
            _wait = Run(SendWhenFetched(&initialized));
        });
    }
}

Engine::Task<> TestsActivationService::SendWhenFetched(Engine::Ref<Config> config) {
    if (!ATTInitializer::Ready()) {
        while (!ATTInitializer::Ready()) {
            co_await Engine::Delay(PollInterval);
        }
        co_await Engine::Delay(100ms);
    }
    while (!config->Fetched()) {
        co_await Engine::Delay(PollInterval);
    }
    // The mark may have been set during the waits.
    if (!Engine::Prefs::HasKey(ActivationSentKey)) {
        DoSendTestsActivationEvent(*config);
    }
}

void TestsActivationService::DoSendTestsActivationEvent(const Config& config) {
    Engine::Log::Info("[TestsActivationService] DoSendTestsActivationEvent");
    // A task of its own, so that waiting for Firebase delays neither the hub's report nor the
    // mark.
    Run(TellFirebase());
    _hub.SetUserProperty(ActivationEvent, true);
    _hub.SendTestsActivationEvent(ActivationEvent, ReadExperiments(config));
    Engine::Prefs::SetInt(ActivationSentKey, 1);
}

void QuorinTestsService::Initialize(int sessionId) {
    if (sessionId > 0) {
        Engine::Prefs::SetInt("Analytics.QuorinTestsActivationSent", 1);
    }
}

} // namespace Corvane::Framework::Analytics
