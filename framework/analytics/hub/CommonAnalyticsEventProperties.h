#pragma once

#include "engine/core/Time.h"
#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <optional>
#include <string>

namespace Corvane::Framework::Analytics {

/// What goes with every event. The three counters outlive the run, and each is loaded by its first read.
class CommonAnalyticsEventProperties : public AnalyticsEventProperties {
public:
    /// The number of earlier runs. The first read counts this one.
    int SessionId() const;

    /// Time in the foreground, over all runs. A write before the first read is ignored, since it would erase that.
    Engine::Seconds TotalInAppTime() const;
    void SetTotalInAppTime(Engine::Seconds time);

    /// The highest level completed. It never decreases.
    int MaxLevel() const;
    void SetMaxLevel(int level);

    /// Whole days since the install, which is given in Unix seconds.
    int Day() const { return _day; }
    void SetInstallDate(int installTimestamp);

    std::string AppVersion;
    Engine::Seconds SessionTime{};
    std::string InternetStatus;

private:
    int _day = 0;
    mutable std::optional<int> _sessionId;
    mutable std::optional<Engine::Seconds> _totalInAppTime;
    mutable std::optional<int> _maxLevel;
};

} // namespace Corvane::Framework::Analytics
