#pragma once

#include "framework/services/purchasing/PurchaseAnalytics.h"
#include "framework/services/purchasing/StoreItems.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Framework {

/// Takes the results of purchases from a platform service.
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;

    virtual void ProcessPurchaseSucceeded(const std::string& productId) = 0;
    virtual void ProcessPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    virtual void ProcessNewSubscriptionFreeTrial(const std::string& productId) = 0;
    /// Follows every success; without properties for a subscription that was already active.
    virtual void TrackPurchase(std::optional<PurchaseAnalyticsProperties> properties) = 0;
};

/// The side of purchasing that talks to a store.
class IPlatformPurchasingService {
public:
    virtual ~IPlatformPurchasingService() = default;

    virtual bool Initialized() const = 0;
    virtual void Initialize(const std::vector<StoreItemDefinition>& products) = 0;
    virtual bool IsProductAvailable(const std::string& productId) const = 0;
    virtual std::optional<StoreProductMetadata> GetProductMetadata(const std::string& productId) const = 0;
    virtual bool CheckSubscriptionActive(const std::string& productId) const = 0;
    /// Returns whether the purchase was started.
    virtual bool BuyProduct(const std::string& productId, const std::string& location) = 0;
    virtual void RestorePurchases() = 0;
};

class IPlatformPurchasingServiceFactory {
public:
    virtual ~IPlatformPurchasingServiceFactory() = default;

    virtual std::unique_ptr<IPlatformPurchasingService>
    CreatePurchasingService(IPurchaseProcessor& purchaseProcessor) = 0;
};

} // namespace Corvane::Framework
