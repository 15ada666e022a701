/*
 * Keeps the run count, the foreground time and the highest level in the preferences, behind a
 * cache that each getter fills once and then answers from. The age of the install is worked out
 * when its date is set, and is not stored here.
 */
#include "framework/analytics/hub/CommonAnalyticsEventProperties.h"

#include "engine/storage/Prefs.h"
#include "framework/analytics/hub/Durations.h"
#include "framework/services/runtime/TimestampUtil.h"

#include <algorithm>

namespace Corvane::Framework::Analytics {
namespace {

constexpr auto AppStartsCountKey = "AppStartsCount";
constexpr auto TotalInAppTimeKey = "Analytics.TotalInAppTime";
constexpr auto MaxLevelKey = "Analytics.MaxLevel";

} // namespace

int CommonAnalyticsEventProperties::SessionId() const {
    // A stored 3 makes this session 3 and leaves 4 for the next run; the cache keeps later reads
    // from counting again.
    if (!_sessionId) {
        _sessionId = Engine::Prefs::GetInt(AppStartsCountKey);
        Engine::Prefs::SetInt(AppStartsCountKey, *_sessionId + 1);
    }
    return *_sessionId;
}

Engine::Seconds CommonAnalyticsEventProperties::TotalInAppTime() const {
    if (!_totalInAppTime) {
        _totalInAppTime = Engine::Seconds(Engine::Prefs::GetInt(TotalInAppTimeKey));
    }
    return *_totalInAppTime;
}

void CommonAnalyticsEventProperties::SetTotalInAppTime(Engine::Seconds time) {
    if (_totalInAppTime) {
        _totalInAppTime = time;
        // The store takes whole seconds: 12.9 stays 12.9 in this run, but the next run starts from
        // 12.
        Engine::Prefs::SetInt(TotalInAppTimeKey, WholeSeconds(time));
    }
}

int CommonAnalyticsEventProperties::MaxLevel() const {
    if (!_maxLevel) {
        _maxLevel = Engine::Prefs::GetInt(MaxLevelKey);
    }
    return *_maxLevel;
}

void CommonAnalyticsEventProperties::SetMaxLevel(int level) {
    if (level > MaxLevel()) {
        _maxLevel = level;
        Engine::Prefs::SetInt(MaxLevelKey, level);
    }
}

void CommonAnalyticsEventProperties::SetInstallDate(int installTimestamp) {
    // An install 47 hours ago gives day 1, and a date in the future gives 0.
    const auto age = Engine::Time::UtcNow() - TimestampUtil::UtcDateTimeFromTimestamp(installTimestamp);
    _day = std::max(0, static_cast<int>(age / 24h));
}

} // namespace Corvane::Framework::Analytics
