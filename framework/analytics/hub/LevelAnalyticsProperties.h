#pragma once

#include "engine/core/Time.h"
#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <string>

namespace Corvane::Framework::Analytics {

/// The level that a report is about.
struct LevelProgressAnalyticsProperties : AnalyticsEventProperties {
    int LevelNumber = 0;
    std::string LevelName; ///< When it is empty, the hub's events name the level by its number.
    std::string LevelLine;
};

struct LevelStartedAnalyticsProperties : LevelProgressAnalyticsProperties {};

struct LevelFinishedAnalyticsProperties : LevelProgressAnalyticsProperties {
    Engine::Seconds LevelTime{};
};

struct LevelCompletedAnalyticsProperties : LevelFinishedAnalyticsProperties {};

struct LevelFailedAnalyticsProperties : LevelFinishedAnalyticsProperties {
    std::string Reason;
};

} // namespace Corvane::Framework::Analytics
