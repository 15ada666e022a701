#pragma once

#include "game/services/purchases/IAPIds.h"

#include <string>

namespace Tamberlo::Game {

/// The game's purchases. A delivery is announced on the message bus, as `OnNoAdsPurchased` or `OnOfferPurchased`.
class IAPService {
public:
    static IAPService& Instance();

    /// 1 for a run in which testers can buy the one-time products again, else 0.
    int ConsumableTest() const { return _consumableTest; }

    /// The price with its currency, for a button.
    std::string GetPrice(const std::string& sku) const;

    void BuyProduct(const std::string& sku, const std::string& location);
    /// Buys the one-time product, or offers the subscription where that is sold instead.
    void BuyNoAds(const std::string& location);
    void RestorePurchases();

private:
    int _consumableTest = 0;
};

} // namespace Tamberlo::Game
