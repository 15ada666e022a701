/*
 * Carries what the purchasing code reports to analytics: a store binding fills in a delivered
 * purchase, while PurchasingService completes it, builds the failure and trial records itself and
 * passes them to the tracker.
 */
#pragma once

#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <chrono>
#include <string>

namespace Corvane::Framework {

/// A delivered purchase. What the receipt did not tell is empty or zero.
struct PurchaseAnalyticsProperties : AnalyticsEventProperties {
    std::string ProductId;
    std::string ProductStoreSpecificId;
    double ProductLocalizedPrice = 0;
    std::string ProductLocalizedPriceString;
    std::string ProductLocalizedIsoCurrencyCode;
    bool ProductIsSubscription = false;
    std::string TransactionId;
    double PriceUsd = 0;
    std::string Receipt;
    std::string ReceiptSignature;
    // Taken from the receipt entry whose transaction id matches, whereas RawPurchaseToken is read
    // from the receipt's own JSON.
    std::string PurchaseToken;
    std::chrono::sys_seconds PurchaseDate;
    std::string RawPurchaseToken;
    bool IsFirstPayment = false;
};

// Built by position, as {{}, productId, reason, location}: reordering these strings would still
// compile but mix up the reported values.
struct PurchaseFailedAnalyticsProperties : AnalyticsEventProperties {
    std::string ProductId;
    std::string Reason;
    std::string Location;
};

struct StartSubscriptionTrialAnalyticsProperties : AnalyticsEventProperties {
    std::string ProductId;
    double PriceUsd = 0;
};

class IPurchasingAnalyticsTracker {
public:
    virtual ~IPurchasingAnalyticsTracker() = default;

    virtual void TrackPurchase(const PurchaseAnalyticsProperties& properties) = 0;
    virtual void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& properties) = 0;
    virtual void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& properties) = 0;
    virtual void AddPurchasesCount(int count) = 0;
};

} // namespace Corvane::Framework
