#pragma once

#include "backend/services/context/IQuorinContextReference.h"
#include "framework/services/purchasing/AbstractPurchasingServiceBuilder.h"
#include "framework/services/purchasing/store/DefaultEnginePurchasingServiceFactory.h"

#include <memory>
#include <vector>

namespace Tamberlo::Game {

/// Gives the framework's purchasing service the game's catalogue and its store.
class PurchasingServiceBuilder final : public Corvane::Framework::AbstractPurchasingServiceBuilder {
public:
    /// The ad service may be null. Consumable, the one-time products can be bought again and again.
    PurchasingServiceBuilder(const Corvane::Quorin::IQuorinContextReference& quorinContextReference,
                             Corvane::Framework::IPurchasingAnalyticsTracker& analyticsTracker,
                             Corvane::Framework::IAdService* adService, bool isDisableAdsConsumable);

    std::vector<Corvane::Framework::StoreItemDefinition> GetStoreItems() const override;
    std::unique_ptr<Corvane::Framework::IPlatformPurchasingService>
    CreatePurchasingService(Corvane::Framework::IPurchaseProcessor& purchaseProcessor) override;

private:
    Corvane::Framework::DefaultEnginePurchasingServiceFactory _platformPurchasingServiceFactory;
    bool _isDisableAdsConsumable;
};

} // namespace Tamberlo::Game
