/*
 * Reports the first tap of a UTC day and then each threshold of seconds that has passed since that
 * tap. The tap time and the last threshold sent are kept in Prefs, so a restart on the same day
 * repeats neither. Initialize has to come first, as it restores the tap that Update measures from.
 */
#include "framework/analytics/adjust/DailyUserLifetimeService.h"

#include "engine/core/Loop.h"
#include "engine/storage/Prefs.h"
#include "framework/analytics/adjust/AdjustTracker.h"
#include "framework/analytics/hub/Durations.h"
#include "framework/services/runtime/TimestampUtil.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {
namespace {

constexpr auto FirstTapKey = "Analytics.Adjust.DailyFirstTapTimestamp";
constexpr auto LastSentKey = "Analytics.Adjust.DailyUserLifetimeSentValue";

auto DateOf(Engine::UtcTime moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

} // namespace

void DailyUserLifetimeService::Initialize() {
    // Zero stands for no stored tap. The time is restored before listening starts because
    // OnFirstPress checks it to avoid a second report on the same day.
    if (const int timestamp = Engine::Prefs::GetInt(FirstTapKey)) {
        _dailyFirstTap = TimestampUtil::UtcDateTimeFromTimestamp(timestamp);
    }
    Engine::Loop::Get().AnyButtonPressed.Add(this, &DailyUserLifetimeService::OnFirstPress);
}

void DailyUserLifetimeService::OnFirstPress() {
    Engine::Loop::Get().AnyButtonPressed.Remove(this);
    if (TappedToday()) {
        return;
    }
    _tracker.TrackEvent(_tracker.Tokens().Get(AdjustToken::FirstTap), nullptr);
    _dailyFirstTap = Engine::Time::UtcNow();
    Engine::Prefs::SetInt(FirstTapKey, static_cast<int>(TimestampUtil::GetTimestamp(*_dailyFirstTap)));
    // A new day starts the thresholds over.
    Engine::Prefs::SetInt(LastSentKey, 0);
}

void DailyUserLifetimeService::Update() {
    if (!TappedToday()) {
        return;
    }
    const auto sinceFirstTap = static_cast<int>(SecondsSince(_dailyFirstTap));
    int lastSent = Engine::Prefs::GetInt(LastSentKey);
    // With thresholds 60 and 300, 60 sent last and 400 seconds gone, only 300 is sent and stored.
    // The thresholds must come in ascending order: lastSent rises inside the loop, so a smaller
    // one after a larger one would be skipped.
    for (const auto& [threshold, token] : _tracker.Tokens().DailyUserLifeTimeTokens) {
        if (lastSent < threshold && threshold <= sinceFirstTap) {
            Engine::Log::Info("[AdjustTracker] seconds : {}, lastSendSeconds : {}, secondsSinceFirstTap : {}",
                              threshold, lastSent, sinceFirstTap);
            _tracker.InternalTrackEvent({.token = token});
            lastSent = threshold;
        }
    }
    Engine::Prefs::SetInt(LastSentKey, lastSent);
}

bool DailyUserLifetimeService::TappedToday() const {
    // A tap at 23:59 UTC no longer counts a minute later, and Update then sends nothing.
    return _dailyFirstTap && DateOf(*_dailyFirstTap) == DateOf(Engine::Time::UtcNow());
}

} // namespace Corvane::Framework::Analytics
