#pragma once

#include "engine/core/Owner.h"
#include "framework/services/purchasing/AbstractPurchasingServiceBuilder.h"
#include "framework/services/purchasing/SubscriptionsCache.h"
#include "framework/services/runtime/NoStackLogger.h"

#include <map>

namespace Corvane::Framework {

/// Purchasing, whatever the store: starts purchases, reports them to analytics and announces their results as
/// PurchaseSucceededEvent and PurchaseFailedEvent.
class PurchasingService : private IPurchaseProcessor, public Engine::Owner {
public:
    /// Registers the builder's catalogue and starts the store.
    explicit PurchasingService(IPurchasingServiceBuilder& builder);

    bool Initialized() const { return _platformService->Initialized(); }
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& productId) const;
    /// The price as text, or "NaN" for a product the store does not know.
    std::string GetLocalizedPrice(const std::string& productId) const;
    /// The store's answer once it has started; until then, the last one it gave.
    bool CheckSubscriptionActive(const std::string& productId) const;

    /// Returns whether the purchase was started. `location` names the screen it was started from, for analytics.
    bool BuyProduct(const std::string& productId, const std::string& location);
    void RestorePurchases() { _platformService->RestorePurchases(); }

    /// Whether the player has ever paid.
    bool HasPaid() const;
    void SetHasPaid(bool hasPaid);

protected:
    virtual void OnPurchaseSucceeded(const std::string& /*productId*/) {}
    virtual void OnPurchaseFailed(const std::string& /*productId*/) {}

private:
    void ProcessPurchaseSucceeded(const std::string& productId) override;
    void ProcessPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void ProcessNewSubscriptionFreeTrial(const std::string& productId) override;
    void TrackPurchase(std::optional<PurchaseAnalyticsProperties> properties) override;

    Engine::Task<> RefreshSubscriptionsWhenReady();
    void TrackFailure(const std::string& productId, const std::string& location, const std::string& reason);
    void EndPurchase();

    std::unique_ptr<IPlatformPurchasingService> _platformService;
    IAdService* _adService;
    IPurchasingAnalyticsTracker& _analyticsTracker;
    NoStackLogger _logger{"PurchasingService"};
    std::map<std::string, double> _pricesUsd;
    SubscriptionsCache _subscriptionsCache;
    bool _purchaseInitiated = false;
    std::string _purchaseLocation;
    mutable std::optional<bool> _hasPaid;
};

} // namespace Corvane::Framework
