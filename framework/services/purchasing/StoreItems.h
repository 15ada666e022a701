#pragma once

#include "platform/IBillingSdk.h"

#include <string>
#include <variant>
#include <vector>

namespace Corvane::Framework {

using ProductConsumptionType = Platform::ProductType;

struct StoreProductDefinition {
    std::string Id;              ///< The id used everywhere in the game.
    std::string StoreSpecificId; ///< The id in the store.
    ProductConsumptionType ConsumptionType = ProductConsumptionType::Consumable;
    double PriceUsd = 0; ///< For analytics, and the price shown when the store names none.
};

/// A subscription is bought through one of its plans.
struct StoreSubscribtionDefinition {
    std::string Id;
    std::string StoreSpecificId;
    std::vector<StoreProductDefinition> Plans;
};

using StoreItemDefinition = std::variant<StoreProductDefinition, StoreSubscribtionDefinition>;

/// Everything that can be bought, products and plans, in catalogue order.
std::vector<StoreProductDefinition> PurchasableProducts(const std::vector<StoreItemDefinition>& items);

/// Without a store-specific id, the store knows a product by the game's id.
namespace StoreItemsFactory {

StoreProductDefinition CreateConsumable(const std::string& id, const std::string& storeSpecificId, double priceUsd);
StoreProductDefinition CreateConsumable(const std::string& id, double priceUsd);
StoreProductDefinition CreateNonConsumable(const std::string& id, const std::string& storeSpecificId, double priceUsd);
StoreProductDefinition CreateNonConsumable(const std::string& id, double priceUsd);
StoreProductDefinition CreateSubscriptionPlan(const std::string& id, const std::string& storeSpecificId,
                                              double priceUsd);
StoreProductDefinition CreateSubscriptionPlan(const std::string& id, double priceUsd);
StoreSubscribtionDefinition CreateSubscribtion(const std::string& id, const std::string& storeSpecificId,
                                               std::vector<StoreProductDefinition> plans);

} // namespace StoreItemsFactory

/// A product's price for this player.
struct StoreProductMetadata {
    /// The store's price string is kept only when it has a dollar sign; the game's fonts may lack any other.
    StoreProductMetadata(double price, std::string currencyCode, std::string priceString);

    double LocalizedPrice;
    std::string CurrencyCode; ///< ISO 4217.
    std::string LocalizedPriceString;
};

} // namespace Corvane::Framework
