#include "game/services/purchases/IAPService.h"

#include "engine/core/Global.h"
#include "engine/ui/Popup.h"
#include "game/core/GameFlags.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

IAPService& IAPService::Instance() {
    return Engine::Global<IAPService>();
}

std::string IAPService::GetPrice(const std::string& sku) const {
    return fmt::format("{} USD", IAPIds::GetPrice(sku));
}

void IAPService::BuyNoAds(const std::string& location) {
    if (Flags().AdRemoveAdsBySubscription.empty()) {
        BuyProduct(IAPIds::DISABLE_ADS_SKU, location);
    } else {
        Engine::Popup::Show("PopupSubscription");
    }
}

// There is no purchasing service to ask.
void IAPService::BuyProduct(const std::string& /*sku*/, const std::string& /*location*/) {}
void IAPService::RestorePurchases() {}

} // namespace Tamberlo::Game
