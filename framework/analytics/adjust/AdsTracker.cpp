/*
 * Reports ads to the attribution service by three routes. Availability goes out as an ordinary
 * event under the AdLoaded token, rewarded ads only as milestones, and revenue straight to the SDK
 * as a report of its own.
 */
#include "framework/analytics/adjust/AdsTracker.h"

#include "framework/analytics/adjust/AdjustTracker.h"
#include "framework/analytics/hub/Durations.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics::AdjustInternal {
namespace {

/// In the order of AdFormat.
constexpr const char* AdUnitNames[]{"banner", "interstitial", "rewarded_video"};

} // namespace

void AdsTracker::TrackAdAvailable(AdFormat format) {
    // The start time is still unset if an ad becomes available before TrackAdSdkInitialized has
    // been called.
    Engine::Json properties{{"type", ToString(format)}, {"time_from_sdk_init", SecondsSince(_adSdkInitializedTime)}};
    // Without a session time the property is left out, not sent as zero.
    if (const auto sessionTime = _tracker.CommonProperties().SessionTime()) {
        properties["time_from_session_start"] = WholeSeconds(*sessionTime);
    }
    _tracker.TrackEvent(_tracker.Tokens().Get(AdjustToken::AdLoaded), properties);
}

void AdsTracker::TrackAdShown(const AdShownAnalyticsEventProperties& properties) {
    // The total exists only in the derived type, so both the object's type and its stated format
    // must be rewarded.
    const auto* rewarded = dynamic_cast<const RewardedAdShownAnalyticsEventProperties*>(&properties);
    if (rewarded && properties.AdInfo.AdFormat == AdFormat::Rewarded) {
        _tracker.TrackMilestone(_tracker.Tokens().RewardedAdsCountTokens, rewarded->TotalRewardedAdsCount);
    }
}

void AdsTracker::TrackAdRevenue(const AdImpressionInfo& ad) {
    const Platform::AttributionAdRevenue report{.source = "applovin_max_sdk",
                                                .revenue = {ad.Revenue, "USD"},
                                                .network = ad.NetworkName,
                                                .placement = ad.Placement,
                                                .unit = AdUnitNames[static_cast<int>(ad.AdFormat)]};
    const AttributionParameters logged{{"revenue", fmt::to_string(ad.Revenue)},
                                       {"ad_revenue_network", report.network},
                                       {"ad_revenue_placement", report.placement},
                                       {"ad_revenue_unit", report.unit}};
    // Doubled braces print as single ones, so the parameters appear inside one pair.
    _tracker.Logger().Log("TrackAdRevenue {{{}}} session: {}", LogText(logged, ","),
                          _tracker.CommonProperties().PropertiesString());
    // This needs no token and, as it bypasses TrackEvent, does not update the daily lifetime.
    _tracker.Sdk().TrackAdRevenue(report);
}

} // namespace Corvane::Framework::Analytics::AdjustInternal
