/*
 * Builds the purchasing catalogue and the price texts shown for it. The factory functions produce
 * products and plans that differ in consumption type, PurchasableProducts flattens a catalogue
 * into the list that the store and the price lookups work from, and StoreProductMetadata settles
 * the text in which a price is displayed.
 */
#include "framework/services/purchasing/StoreItems.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Corvane::Framework {

std::vector<StoreProductDefinition> PurchasableProducts(const std::vector<StoreItemDefinition>& items) {
    std::vector<StoreProductDefinition> products;
    for (const StoreItemDefinition& item : items) {
        if (const auto* subscription = std::get_if<StoreSubscribtionDefinition>(&item)) {
            // A subscription contributes its plans and not itself, so a product followed by a
            // subscription with two plans gives three entries, and a subscription without plans
            // adds none.
            products.insert(products.end(), subscription->Plans.begin(), subscription->Plans.end());
        } else {
            products.push_back(std::get<StoreProductDefinition>(item));
        }
    }
    return products;
}

namespace StoreItemsFactory {

StoreProductDefinition CreateConsumable(const std::string& id, const std::string& storeSpecificId, double priceUsd) {
    return {id, storeSpecificId, ProductConsumptionType::Consumable, priceUsd};
}

StoreProductDefinition CreateConsumable(const std::string& id, double priceUsd) {
    return CreateConsumable(id, id, priceUsd);
}

StoreProductDefinition CreateNonConsumable(const std::string& id, const std::string& storeSpecificId, double priceUsd) {
    return {id, storeSpecificId, ProductConsumptionType::NonConsumable, priceUsd};
}

StoreProductDefinition CreateNonConsumable(const std::string& id, double priceUsd) {
    return CreateNonConsumable(id, id, priceUsd);
}

StoreProductDefinition CreateSubscriptionPlan(const std::string& id, const std::string& storeSpecificId,
                                              double priceUsd) {
    return {id, storeSpecificId, ProductConsumptionType::Subscription, priceUsd};
}

StoreProductDefinition CreateSubscriptionPlan(const std::string& id, double priceUsd) {
    return CreateSubscriptionPlan(id, id, priceUsd);
}

StoreSubscribtionDefinition CreateSubscribtion(const std::string& id, const std::string& storeSpecificId,
                                               std::vector<StoreProductDefinition> plans) {
    return {id, storeSpecificId, std::move(plans)};
}

} // namespace StoreItemsFactory

// A text containing "$" is kept, whatever the currency. Any other, an empty one included, is
// rebuilt from the number: 4.99 with "usd" gives "$4.99", and 3.49 with "EUR" gives "3.49 EUR".
// The body reads the members because the string parameters have been moved from.
StoreProductMetadata::StoreProductMetadata(double price, std::string currencyCode, std::string priceString)
    : LocalizedPrice(price), CurrencyCode(std::move(currencyCode)), LocalizedPriceString(std::move(priceString)) {
    if (!Engine::Contains(LocalizedPriceString, "$")) {
        const bool dollars = Engine::ToUpper(Engine::Trim(CurrencyCode)) == "USD";
        LocalizedPriceString = dollars ? fmt::format("${}", price) : fmt::format("{} {}", price, CurrencyCode);
    }
}

} // namespace Corvane::Framework
