#pragma once

#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <string>
#include <string_view>

namespace Corvane::Framework {

enum class AdFormat { Banner, Interstitial, Rewarded };

constexpr std::string_view ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    }
    return "";
}

/// What is known of one ad. Unknown fields are empty or zero.
struct AdImpressionInfo {
    Framework::AdFormat AdFormat = Framework::AdFormat::Banner;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0; ///< US dollars.
    std::string CountryCode;
};

struct AdAnalyticsEventProperties : AnalyticsEventProperties {
    explicit AdAnalyticsEventProperties(AdImpressionInfo adInfo) : AdInfo(std::move(adInfo)) {}
    AdAnalyticsEventProperties(const AdAnalyticsEventProperties&) = default;
    /// Virtual so that a tracker can tell a rewarded ad's report from the others.
    virtual ~AdAnalyticsEventProperties() = default;

    AdImpressionInfo AdInfo;
};

/// Goes with the reports that a full-screen ad was called, shown or closed.
struct AdShownAnalyticsEventProperties : AdAnalyticsEventProperties {
    using AdAnalyticsEventProperties::AdAnalyticsEventProperties;
};

struct RewardedAdShownAnalyticsEventProperties : AdShownAnalyticsEventProperties {
    using AdShownAnalyticsEventProperties::AdShownAnalyticsEventProperties;

    int TotalRewardedAdsCount = 0;
};

struct AdRevenueAnalyticsEventProperties : AdAnalyticsEventProperties {
    AdRevenueAnalyticsEventProperties(std::string adPlatform, AdImpressionInfo adInfo)
        : AdAnalyticsEventProperties(std::move(adInfo)), AdPlatform(std::move(adPlatform)) {}

    std::string AdPlatform;
};

/// A listener to the ad service, which calls only those of the interfaces below that the listener implements.
class IAdAnalyticsTracker {
public:
    virtual ~IAdAnalyticsTracker() = default;
};

class IAdStatusAnalyticsTracker : public virtual IAdAnalyticsTracker {
public:
    virtual void TrackAdLoaded(const AdAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdCalled(const AdShownAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdShown(const AdShownAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdClicked(const AdAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdClosed(const AdShownAnalyticsEventProperties& properties) = 0;
};

class IAdRevenueAnalyticsTracker : public virtual IAdAnalyticsTracker {
public:
    virtual void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) = 0;
};

class IAdSdkInitializedTracker : public virtual IAdAnalyticsTracker {
public:
    virtual void TrackAdSdkInitialized() = 0;
};

class IAdAvailableTracker : public virtual IAdAnalyticsTracker {
public:
    virtual void TrackAdAvailable(AdFormat adFormat) = 0;
};

} // namespace Corvane::Framework
