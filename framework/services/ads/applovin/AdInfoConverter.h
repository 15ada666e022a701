/*
 * Copies an SDK ad report into the framework's own record, leaving the country code empty for the
 * caller.
 */
#pragma once

#include "framework/services/ads/AdAnalytics.h"
#include "platform/IAdMediationSdk.h"

namespace Corvane::Framework::AdInfoConverter {

inline AdImpressionInfo Convert(const Platform::AdInfo& adInfo, AdFormat adFormat) {
    return {adFormat, adInfo.adUnitIdentifier, adInfo.networkName, adInfo.placement, adInfo.revenue};
}

} // namespace Corvane::Framework::AdInfoConverter
