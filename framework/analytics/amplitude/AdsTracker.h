#pragma once

#include "framework/services/ads/AdAnalytics.h"

#include <optional>
#include <string>

namespace Corvane::Framework::Analytics {
class AmplitudeTracker;
}

namespace Corvane::Framework::Analytics::AmplitudeInternal {

/// Reports ad revenue to product analytics. Banners are too many for an event each, so theirs is summed up.
class AdsTracker {
public:
    explicit AdsTracker(AmplitudeTracker& tracker);

    void TrackAdRevenue(const AdImpressionInfo& ad);
    /// Sends the banner revenue that has not been reported yet, also that of an earlier run.
    void FlushBannerRevenue();

private:
    void SetBannerRevenue(double sum);

    AmplitudeTracker& _tracker;
    double _bannerRevenue;
    std::optional<std::string> _countryCode; ///< Of the last impression.
};

} // namespace Corvane::Framework::Analytics::AmplitudeInternal
