/*
 * Turns the game's analytics calls into attribution events and passes on those whose token is
 * admitted. The level and test methods build an event and give it to TrackEvent, which sends it
 * through InternalTrackEvent and then updates the daily lifetime. Ads and purchases go to helper
 * objects that hold a reference back to this tracker. Tokens need to be set before the events that
 * use them, because an event without an admitted token is dropped and not kept for later.
 */
#include "framework/analytics/adjust/AdjustTracker.h"

#include "engine/core/Waits.h"
#include "framework/analytics/hub/Durations.h"
#include "framework/services/consent/ATTInitializer.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

using Platform::AttributionEvent;
using Platform::AttributionResult;

AttributionParameters LevelParameters(const LevelProgressAnalyticsProperties& level) {
    return {{"level_id", fmt::to_string(level.LevelNumber)},
            {"level_name", level.LevelName},
            {"level_line", level.LevelLine}};
}

// Builds the braced text for the log: callback parameters, then partner parameters, then revenue,
// each only if present. An event with none of them gives "{ }".
std::string Describe(const AttributionEvent& event) {
    std::string text = event.callbackParameters.empty() ? "" : " " + LogText(event.callbackParameters);
    if (!event.partnerParameters.empty()) {
        text += ", " + LogText(event.partnerParameters);
    }
    if (const auto& revenue = event.revenue) {
        text += " " + LogText({{"revenue", fmt::to_string(revenue->amount)}, {"currency", revenue->currency}}, " ");
    }
    return "{" + text + " }";
}

} // namespace

// The reference must be bound first, since several members declared after it are constructed from
// it.
AdjustTracker::AdjustTracker() : _sdk(Platform::Sdk<Platform::IAttributionSdk>()) {}

void AdjustTracker::Initialize(const std::string& appToken) {
    // The handlers are added before InitSdk, so that no result can arrive unheard.
    _sdk.EventFinished.Add(this, [this](const AttributionResult& result) {
        _logger.Log("{} {}, {}", result.success ? "EventSuccessCallback" : "EventFailureCallback", result.message,
                    result.eventToken);
    });
    _sdk.SessionFinished.Add(this, [this](const AttributionResult& result) {
        _logger.Log("{} {}", result.success ? "SessionSuccessCallback" : "SessionFailureCallback", result.message);
    });
    _attribution.Initialize();
    _dailyLifetime.Initialize();

    _logger.Log("Adjust start");
    // With delayFirstSession set, the session waits for EndFirstSessionDelay, which the task
    // started below calls.
    _sdk.InitSdk({.appToken = appToken,
                  .environment = Platform::AttributionEnvironment::Production,
                  .logLevel = Platform::AttributionLogLevel::Info,
                  .sendInBackground = false,
                  .openDeferredDeeplinks = true,
                  .delayFirstSession = true});
    _attribution.GetAttribution();
    Run(EndFirstSessionDelayWhenReady());
}

Engine::Task<> AdjustTracker::EndFirstSessionDelayWhenReady() {
    // TrackConsentStatus sets the flag for a refusal as well as a grant, so either answer ends the
    // wait. Until one arrives the session stays held.
    co_await Engine::WaitUntil([this] { return ATTInitializer::Ready() && _consentStatusReady; });
    _sdk.EndFirstSessionDelay();
}

void AdjustTracker::TrackEvent(const std::string& eventToken, const Engine::Json& properties) {
    // The given name is used as the token itself, so a name that is not an admitted token sends
    // nothing.
    TrackEvent({.token = eventToken, .callbackParameters = ToParameters(properties)});
}

void AdjustTracker::TrackEvent(const AttributionEvent& event) {
    // An event that was not admitted does not touch the daily lifetime. InternalTrackEvent leaves
    // the update out, so that an event sent from within it need not start another.
    if (InternalTrackEvent(event)) {
        _dailyLifetime.Update();
    }
}

bool AdjustTracker::InternalTrackEvent(const AttributionEvent& event) {
    // An empty token has no name, so callers can pass on the token of an unset kind without
    // checking it.
    const auto name = _tokens.NameOf(event.token);
    if (!name) {
        return false;
    }
    _logger.Log("TrackEvent {} {} {}\n session: {}", *name, event.token, Describe(event),
                _commonProperties.PropertiesString());
    _sdk.TrackEvent(event);
    return true;
}

void AdjustTracker::TrackMilestone(const AdjustTokens::Milestones& milestones, int reached) {
    // Only an exact match counts. With tokens at 5 and 10, reaching 7 sends nothing, and a 5 that
    // was skipped is not made up later.
    if (const auto found = milestones.find(reached); found != milestones.end()) {
        TrackEvent({.token = found->second});
    }
}

void AdjustTracker::SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) {
    _commonProperties.SetCommonEventProperties(properties);
}

void AdjustTracker::SetPushToken(const std::string& token) {
    // Only the first five characters reach the log. A shorter token, even an empty one, is fine
    // for substr.
    _logger.Log("SetPushToken: {}...", token.substr(0, 5));
    _sdk.SetPushToken(token);
}

void AdjustTracker::RegisterAttributionTracker(IAttributionReceiver& receiver) {
    _attribution.RegisterAttributionTracker(receiver);
}

void AdjustTracker::TrackConsentStatus(ConsentStatus status) {
    const bool granted = IsGranted(status);
    Platform::ThirdPartySharing sharing{.enabled = granted};
    for (const char* option : {"eea", "ad_personalization", "ad_user_data"}) {
        sharing.granularOptions.push_back({"google_dma", option, granted ? "1" : "0"});
    }
    _sdk.TrackThirdPartySharing(sharing);
    // Set after the sharing choice has gone to the SDK, so the first session is not released ahead
    // of it.
    _consentStatusReady = true;
}

void AdjustTracker::TrackTestsActivationEvent(const Engine::Json& properties) {
    TrackEvent(_tokens.Get(AdjustToken::TestsActivation), properties);
}

void AdjustTracker::TrackLevelStarted(const LevelStartedAnalyticsProperties& level) {
    TrackEvent({.token = _tokens.Get(AdjustToken::LevelStart), .callbackParameters = LevelParameters(level)});
    // The key is the level's number and not a running count, so starting the same level again
    // sends its milestone again.
    TrackMilestone(_tokens.LevelsStartedCountTokens, level.LevelNumber);
}

void AdjustTracker::TrackLevelCompleted(const LevelCompletedAnalyticsProperties& level) {
    AttributionEvent event = LevelFinish(level, "win");
    // Padded to four digits: level 7 becomes "0007", and a number above 9999 keeps all its digits.
    // Only a win carries partner parameters.
    event.partnerParameters.Set("level_complete", fmt::format("{:04}", level.LevelNumber));
    if (!_userId.empty()) {
        event.partnerParameters.Set("user_id", _userId);
    }
    TrackEvent(event);
}

void AdjustTracker::TrackLevelFailed(const LevelFailedAnalyticsProperties& level) {
    // The reason takes the place that "win" has for a completed level, in the level_result
    // parameter.
    TrackEvent(LevelFinish(level, level.Reason));
}

// Builds what wins and failures share without sending it, so TrackLevelCompleted can still add to
// the event.
AttributionEvent AdjustTracker::LevelFinish(const LevelFinishedAnalyticsProperties& level,
                                            const std::string& result) const {
    AttributionEvent event{.token = _tokens.Get(AdjustToken::LevelFinish),
                           .callbackParameters = LevelParameters(level)};
    event.callbackParameters.Set("level_time", fmt::to_string(WholeSeconds(level.LevelTime)));
    event.callbackParameters.Set("level_result", result);
    return event;
}

} // namespace Corvane::Framework::Analytics
