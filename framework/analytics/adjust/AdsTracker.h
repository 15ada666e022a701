#pragma once

#include "engine/core/Time.h"
#include "framework/services/ads/AdAnalytics.h"

#include <optional>

namespace Corvane::Framework::Analytics {
class AdjustTracker;
}

namespace Corvane::Framework::Analytics::AdjustInternal {

/// What the attribution service hears of ads: their revenue, their first availability, and rewarded-ad milestones.
class AdsTracker {
public:
    explicit AdsTracker(AdjustTracker& tracker) : _tracker(tracker) {}

    void TrackAdSdkInitialized() { _adSdkInitializedTime = Engine::Time::UtcNow(); }
    void TrackAdAvailable(AdFormat format);
    void TrackAdShown(const AdShownAnalyticsEventProperties& properties);
    void TrackAdRevenue(const AdImpressionInfo& ad);

private:
    AdjustTracker& _tracker;
    std::optional<Engine::UtcTime> _adSdkInitializedTime;
};

} // namespace Corvane::Framework::Analytics::AdjustInternal
