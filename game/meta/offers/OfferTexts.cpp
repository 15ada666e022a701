/*
 * Supplies the offer popups with the item counts of the offer and with the price of removing ads.
 */
#include "game/meta/offers/OfferTexts.h"

#include "game/core/GameFlags.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/catalogue/Market.h"
#include "game/services/purchases/IAPIds.h"
#include "game/services/purchases/IAPService.h"

namespace Tamberlo::Game {

namespace {

// With 3 skins and no furniture, the skin line reads its text with "3" and the furniture line
// disappears together with its parent object.
void FillLine(Engine::Text& line, std::string_view key, const ItemList& items) {
    line.SetText(LocalizationController::GetString(key, std::to_string(items.size())));
    line.Object().Parent()->SetActive(!items.empty());
}

} // namespace

std::string OfferTexts::NoAdsPrice() {
    // Any non-empty value of the flag selects the subscription instead of the one-time product.
    const bool bySubscription = !Flags().AdRemoveAdsBySubscription.empty();
    return IAPService::Instance().GetPrice(bySubscription ? IAPIds::ADS_SUBSCRIPTION : IAPIds::DISABLE_ADS_SKU);
}

void OfferTexts::Fill() const {
    FillLine(*_skinText, "OFFER_SKINS", Market::Instance().GetOfferSkins());
    FillLine(*_furnitureText, "OFFER_FURNITURE", Market::Instance().GetOfferFurniture());
}

} // namespace Tamberlo::Game
