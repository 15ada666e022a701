#pragma once

#include "engine/core/Owner.h"
#include "framework/services/purchasing/StoreItems.h"
#include "game/services/purchases/IAPIds.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Framework {
class PurchasingService;
struct PurchaseSucceededEvent;
} // namespace Corvane::Framework

namespace Tamberlo::Game {

/// The game's purchases. A delivery is announced on the message bus, as `OnNoAdsPurchased` or `OnOfferPurchased`, and
/// all that the receivers store reaches the disk in one commit with the product's flag: it is granted exactly once.
class IAPService : public Engine::Owner {
public:
    /// The first call starts the store, as soon as the inventory can take a delivery.
    static IAPService& Instance();

    IAPService();
    ~IAPService() override;

    /// 1 for a run in which testers can buy the one-time products again, else 0.
    int ConsumableTest() const { return _consumableTest; }
    void SetConsumableTest(int value) { _consumableTest = value; }

    /// Whether the subscription that removes ads is sold, and the player has it.
    bool IsSubscribeActive() const;

    /// The price with its currency, for a button.
    std::string GetPrice(const std::string& sku) const;
    std::string GetLocalizedPrice(const std::string& sku) const;
    std::optional<Corvane::Framework::StoreProductMetadata> GetProductMetadata(const std::string& sku) const;

    void BuyProduct(const std::string& sku, const std::string& location);
    /// Buys the one-time product, or offers the subscription where that is sold instead.
    void BuyNoAds(const std::string& location);
    void RestorePurchases();

private:
    void Initialize();
    void ReadConsumableTest();
    Engine::Task<> StartStore();
    void CheckSubscribeActive() const;
    void OnPurchaseSucceeded(const Corvane::Framework::PurchaseSucceededEvent& purchase);

    bool _initialized = false;
    int _consumableTest = 0;
    std::unique_ptr<Corvane::Framework::PurchasingService> _iapService;
};

} // namespace Tamberlo::Game
