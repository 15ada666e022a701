/*
 * Adds each impression's revenue to the user's totals at once, but sends events differently by
 * format. Banner revenue collects in a sum that is also stored in Prefs, and other formats get an
 * event each. Such an event also flushes the sum, as does a pause of the app through
 * AmplitudeTracker.
 */
#include "framework/analytics/amplitude/AdsTracker.h"

#include "engine/storage/Prefs.h"
#include "framework/analytics/amplitude/AmplitudeTracker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics::AmplitudeInternal {
namespace {

constexpr auto AdRevenueEvent = "Ad revenue";
constexpr auto BannerRevenueKey = "AmplitudeCumulativeBannerRevenue";

Engine::Json RevenueProperties(const AdImpressionInfo& ad) {
    return {{"adFormat", ToString(ad.AdFormat)},
            {"revenue", ad.Revenue},
            {"networkName", ad.NetworkName},
            {"adUnitIdentifier", ad.AdUnitIdentifier},
            {"placement", ad.Placement}};
}

} // namespace

AdsTracker::AdsTracker(AmplitudeTracker& tracker)
    : _tracker(tracker), _bannerRevenue(Engine::Prefs::GetFloat(BannerRevenueKey)) {}

void AdsTracker::TrackAdRevenue(const AdImpressionInfo& ad) {
    _tracker.AddUserProperty(fmt::format("adRevenue{}", ToString(ad.AdFormat)), ad.Revenue);
    _tracker.AddUserProperty("adRevenue", ad.Revenue);
    _countryCode = ad.CountryCode;
    if (ad.AdFormat == AdFormat::Banner) {
        // Banners of 0.25 and 0.5 followed by another format's 1.0 give two events, one of 1.0 and
        // a cumulative one of 0.75, while the user total grows by 1.75.
        SetBannerRevenue(_bannerRevenue + ad.Revenue);
        return;
    }
    Engine::Json properties = RevenueProperties(ad);
    properties["countryCode"] = ad.CountryCode;
    properties["location"] = ad.Placement;
    _tracker.TrackEvent(AdRevenueEvent, properties);
    FlushBannerRevenue();
}

void AdsTracker::FlushBannerRevenue() {
    if (_bannerRevenue <= 0) {
        return;
    }
    Engine::Json properties =
        RevenueProperties({.AdFormat = AdFormat::Banner, .NetworkName = "cumulative", .Revenue = _bannerRevenue});
    // The country is not stored with the sum, so it is null when a sum from an earlier run is sent
    // before any impression of this one.
    properties["countryCode"] = _countryCode ? Engine::Json(*_countryCode) : Engine::Json();
    _tracker.TrackEvent(AdRevenueEvent, properties);
    // Without this reset the same revenue would be reported again by the next flush.
    SetBannerRevenue(0);
}

// Storing on every change lets the sum outlast the run. The stored copy is a float, so a restored
// sum can differ slightly from the double held here.
void AdsTracker::SetBannerRevenue(double sum) {
    _bannerRevenue = sum;
    Engine::Prefs::SetFloat(BannerRevenueKey, static_cast<float>(sum));
}

} // namespace Corvane::Framework::Analytics::AmplitudeInternal
