/*
 * Supplies the framework's purchasing service with the products on sale and with the platform
 * store that sells them. The analytics tracker and ad service go straight to the base class, while
 * the store factory is built once from the profile id provider and then serves each
 * CreatePurchasingService call.
 */
#include "game/services/purchases/PurchasingServiceBuilder.h"

#include "backend/services/adapters/QuorinProfileIdProvider.h"
#include "game/services/purchases/IAPIds.h"

namespace Tamberlo::Game {

using namespace Corvane::Framework;

PurchasingServiceBuilder::PurchasingServiceBuilder(
    const Corvane::Quorin::IQuorinContextReference& quorinContextReference,
    IPurchasingAnalyticsTracker& analyticsTracker, IAdService* adService, bool isDisableAdsConsumable)
    : AbstractPurchasingServiceBuilder(analyticsTracker, adService),
      _platformPurchasingServiceFactory(
          std::make_shared<Corvane::Quorin::QuorinProfileIdProvider>(quorinContextReference)),
      _isDisableAdsConsumable(isDisableAdsConsumable) {}

std::vector<StoreItemDefinition> PurchasingServiceBuilder::GetStoreItems() const {
    using namespace IAPIds;
    using namespace StoreItemsFactory;
    std::vector<StoreItemDefinition> items;
    // One flag decides for all three products, so they are either all repeatable or all bought
    // once; a mixed catalogue cannot arise here.
    for (const char* sku : {DISABLE_ADS_SKU, DISCOUNTED_OFFER_SKU, FULL_PRICE_OFFER_SKU}) {
        items.emplace_back(_isDisableAdsConsumable ? CreateConsumable(sku, GetPrice(sku))
                                                   : CreateNonConsumable(sku, GetPrice(sku)));
    }
    // The subscription ignores the flag. Its single plan carries the same id as the subscription
    // itself.
    const StoreProductDefinition plan = CreateSubscriptionPlan(ADS_SUBSCRIPTION, GetPrice(ADS_SUBSCRIPTION));
    items.emplace_back(CreateSubscribtion(ADS_SUBSCRIPTION, ADS_SUBSCRIPTION, {plan}));
    return items;
}

std::unique_ptr<IPlatformPurchasingService>
PurchasingServiceBuilder::CreatePurchasingService(IPurchaseProcessor& purchaseProcessor) {
    return _platformPurchasingServiceFactory.CreatePurchasingService(purchaseProcessor);
}

} // namespace Tamberlo::Game
