#pragma once

#include "engine/core/Json.h"
#include "framework/services/purchasing/PurchaseAnalytics.h"

namespace Corvane::Framework::Analytics {

inline constexpr char PurchaseFailedEvent[] = "Purchase Failed";
inline constexpr char StartSubscriptionTrialEvent[] = "Start Subscription Trial";

// The properties of the store's reports, for every tracker that takes them as named events.
Engine::Json EventPropertiesOf(const PurchaseAnalyticsProperties& purchase);
Engine::Json EventPropertiesOf(const PurchaseFailedAnalyticsProperties& failure);
Engine::Json EventPropertiesOf(const StartSubscriptionTrialAnalyticsProperties& trial);

} // namespace Corvane::Framework::Analytics
