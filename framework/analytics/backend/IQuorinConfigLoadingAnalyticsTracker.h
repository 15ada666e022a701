#pragma once

#include "framework/analytics/backend/QuorinConfigLoadingStatistics.h"

namespace Corvane::Framework::Analytics {

/// Hears how the loading of the remote configuration went.
class IQuorinConfigLoadingAnalyticsTracker {
public:
    virtual ~IQuorinConfigLoadingAnalyticsTracker() = default;

    virtual void TrackQuorinConfigLoadingStats(const QuorinConfigLoadingStatistics& statistics) = 0;
};

} // namespace Corvane::Framework::Analytics
