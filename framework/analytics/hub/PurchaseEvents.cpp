/*
 * Maps each purchase report to a flat JSON object whose keys are the event's property names.
 */
#include "framework/analytics/hub/PurchaseEvents.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {

Engine::Json EventPropertiesOf(const PurchaseAnalyticsProperties& purchase) {
    // Each inner pair starts with a string, so the JSON library builds an object from the list and
    // not an array of arrays.
    return {{"id", purchase.ProductId},
            {"storeSpecificId", purchase.ProductStoreSpecificId},
            {"isoCurrencyCode", purchase.ProductLocalizedIsoCurrencyCode},
            {"localizedPrice", purchase.ProductLocalizedPrice},
            {"localizedPriceString", purchase.ProductLocalizedPriceString}};
}

Engine::Json EventPropertiesOf(const PurchaseFailedAnalyticsProperties& failure) {
    return {{"id", failure.ProductId}, {"location", failure.Location}, {"reason", failure.Reason}};
}

Engine::Json EventPropertiesOf(const StartSubscriptionTrialAnalyticsProperties& trial) {
    return {{"id", trial.ProductId}, {"priceUsd", trial.PriceUsd}};
}

} // namespace Corvane::Framework::Analytics
