#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    double priceUsd = 0; ///< For a store that keeps no price list of its own.
};

/// A product as the store sees it, with the player's latest purchase of it.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    std::string transactionId;
    /// JSON with the store's name under "Store" and its own JSON text under "Payload"; empty when not owned.
    std::string receipt;
};

struct ReceiptEntry {
    std::string transactionId;
    std::string purchaseToken;
    std::chrono::sys_seconds purchaseDate;
};

struct SubscriptionInfo {
    bool subscribed = false;
    std::optional<bool> expired; ///< Empty where the store cannot tell.
    bool freeTrial = false;
};

/// The store's billing. A purchase is delivered again at every start until it has been confirmed.
class IBillingSdk {
public:
    virtual ~IBillingSdk() = default;

    /// Starts the services that billing depends on. Throws when they fail.
    virtual Engine::Task<> InitializeServices(std::string environment) = 0;
    /// Registers the catalogue. The answer is `Initialized` or `InitializeFailed`.
    virtual void Initialize(std::vector<ProductDefinition> products) = 0;
    virtual std::span<const Product> Products() const = 0;

    /// Ties the following purchases to a player, for the store's fraud checks.
    virtual void SetObfuscatedIds(const std::string& accountId, const std::string& profileId) = 0;
    /// The answer is `PurchaseDelivered` or `PurchaseFailed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    virtual std::vector<ReceiptEntry> ReadReceipt(const Product& product) const = 0;
    virtual std::optional<SubscriptionInfo> ReadSubscription(const Product& product,
                                                             const std::string& introductoryPriceJson) const = 0;

    Engine::Event<> Initialized;
    Engine::Event<const std::string&> InitializeFailed;
    Engine::Event<const Product&> PurchaseDelivered;
    /// Carries the name of the reason, such as "UserCancelled".
    Engine::Event<const Product&, const std::string&> PurchaseFailed;
};

} // namespace Platform
