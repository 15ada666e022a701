#pragma once

#include "framework/services/purchasing/PurchaseAnalytics.h"

#include <optional>
#include <string>

namespace Corvane::Framework::Analytics {
class AdjustTracker;
}

namespace Corvane::Framework::Analytics::AdjustInternal {

/// Reports a one-time purchase to the attribution service as an event with revenue, and a subscription as such.
class PurchasingTracker {
public:
    explicit PurchasingTracker(AdjustTracker& tracker) : _tracker(tracker) {}

    void TrackPurchase(const PurchaseAnalyticsProperties& purchase);

private:
    void TrackPurchaseEvent(const PurchaseAnalyticsProperties& purchase, const std::string& token);
    void TrackSubscription(const PurchaseAnalyticsProperties& purchase);
    std::optional<std::string> OrderIdIn(const std::string& receipt) const;

    AdjustTracker& _tracker;
};

} // namespace Corvane::Framework::Analytics::AdjustInternal
