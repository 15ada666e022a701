#pragma once

#include "engine/core/Owner.h"
#include "framework/services/purchasing/IPlatformPurchasingService.h"
#include "framework/services/purchasing/store/IEnginePurchasingPlatform.h"

#include <map>
#include <set>

namespace Corvane::Framework {

/// The platform service over the store's billing: registers the catalogue, reads which subscriptions are active, and
/// confirms each delivered purchase after the processor has granted it.
class EnginePurchasingService final : public IPlatformPurchasingService, public Engine::Owner {
public:
    EnginePurchasingService(std::unique_ptr<IEnginePurchasingPlatform> platformService,
                            IPurchaseProcessor& purchaseProcessor);

    bool Initialized() const override { return _initialized; }
    void Initialize(const std::vector<StoreItemDefinition>& products) override;
    bool IsProductAvailable(const std::string& productId) const override;
    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& productId) const override;
    bool CheckSubscriptionActive(const std::string& productId) const override;
    bool BuyProduct(const std::string& productId, const std::string& location) override;
    void RestorePurchases() override { _platformService->RestorePurchases(); }

private:
    Engine::Task<> InitializeStore(std::vector<Platform::ProductDefinition> definitions);
    void OnInitialized();
    void OnInitializeFailed(const std::string& message);
    void ProcessPurchase(const Platform::Product& product);
    void OnPurchaseFailed(const Platform::Product& product, const std::string& reason);

    const Platform::Product* FindProduct(const std::string& productId) const;
    bool CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt) const;
    /// Adds the subscription to the active ones if it is, and gives what the store says of it.
    std::optional<Platform::SubscriptionInfo> TryAddSubscriptionInfo(const Platform::Product& product);
    /// Returns whether the delivered subscription was not active before.
    bool AcceptSubscription(const Platform::Product& product);

    Platform::IBillingSdk& _billing;
    std::unique_ptr<IEnginePurchasingPlatform> _platformService;
    IPurchaseProcessor& _purchaseProcessor;
    std::map<std::string, StoreProductDefinition> _productDefinitions;
    std::set<std::string> _activeSubscriptions;
    bool _gamingServicesInitialized = false;
    bool _storeAnswered = false;
    bool _initialized = false;
};

} // namespace Corvane::Framework
