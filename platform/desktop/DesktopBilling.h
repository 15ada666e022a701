#pragma once

#include "engine/core/Owner.h"
#include "platform/IBillingSdk.h"
#include "platform/desktop/StateFile.h"

#include <cstdint>

namespace Platform {

/// A store that charges nothing. Its ledger outlives the run, and its subscriptions lapse by the clock.
class DesktopBilling final : public IBillingSdk, private Engine::Owner {
public:
    DesktopBilling();

    Engine::Task<> InitializeServices(std::string environment) override;
    void Initialize(std::vector<ProductDefinition> products) override;
    std::span<const Product> Products() const override { return _products; }

    void SetObfuscatedIds(const std::string& accountId, const std::string& profileId) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    std::vector<ReceiptEntry> ReadReceipt(const Product& product) const override;
    std::optional<SubscriptionInfo> ReadSubscription(const Product& product, const std::string&) const override;

private:
    /// Times are Unix seconds.
    struct Purchase {
        std::string productId;
        std::string orderId;
        std::string token;
        std::string accountId;
        std::string profileId;
        std::int64_t time = 0;
        std::int64_t trialEnd = 0;
        std::int64_t expiry = 0; ///< 0 for what never lapses.
        bool confirmed = false;

        bool HasLapsed() const;
    };

    Engine::Task<> Connect(std::vector<ProductDefinition> definitions);
    Engine::Task<> Sell(std::string productId);
    /// Gives the reason when there is no sale.
    Engine::Task<std::optional<std::string>> Offer(Product product);
    bool Record(const ProductDefinition& definition);
    bool SaveLedger() const;

    /// The product with the receipt of its latest purchase.
    Product Describe(const ProductDefinition& definition) const;
    const Purchase* FindPurchase(const std::string& productId) const;
    Product* FindProduct(const std::string& productId);

    StateFile _file{"store"};
    std::vector<Purchase> _ledger;
    std::vector<Product> _products;
    std::string _accountId;
    std::string _profileId;
    Engine::TaskHandle _connecting;
    Engine::TaskHandle _selling;
};

} // namespace Platform
