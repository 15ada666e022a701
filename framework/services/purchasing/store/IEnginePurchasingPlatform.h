#pragma once

#include "framework/services/purchasing/PurchaseAnalytics.h"
#include "platform/IBillingSdk.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Framework {

/// What differs from store to store. The defaults are those of a store that needs nothing special.
class IEnginePurchasingPlatform {
public:
    virtual ~IEnginePurchasingPlatform() = default;

    /// Called before the store starts.
    virtual void Configure(Platform::IBillingSdk& /*billing*/) {}
    virtual void OnStoreInitialized() {}
    /// Called before each purchase.
    virtual void RefreshObfuscatedProfileId() {}
    virtual void RestorePurchases() {}

    virtual PurchaseAnalyticsProperties ProcessReceipt(const Platform::Product& product,
                                                       const std::vector<Platform::ReceiptEntry>& entries) const = 0;

    /// Whether the subscription reader understands this store's receipts.
    virtual bool CheckIfProductIsAvailableForSubscriptionManager(std::string_view store,
                                                                 std::string_view /*payload*/) const {
        return store == "GooglePlay" || store == "AppleAppStore" || store == "MacAppStore";
    }

    /// JSON texts by store-specific id.
    virtual std::map<std::string, std::string> GetIntroductoryPriceDictionary() const { return {}; }
};

} // namespace Corvane::Framework
