/*
 * Decides from the flags, the payer status and the level whether the offer may be shown, and
 * answers a paid offer by adding its coins at once and announcing its items when the inventory is
 * ready.
 */
#include "game/meta/offers/OfferController.h"

#include "engine/scene/GameObject.h"
#include "game/core/Currency.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/inventory/VisualItems.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(OfferController);

namespace {

void Grant(const ItemList& items) {
    for (const MarketItem* item : items) {
        Bus().OnItemPurchased.Send(item->id);
        Market::ReportBought(*item);
    }
}

} // namespace

bool OfferController::IsOfferAllowed() {
    // The level must be passed, not just reached: with OfferLevel at 5, the offer is first allowed
    // when the last opened level is 6.
    return Flags().OfferEnabled && !PlayerPrefsHelper::IsPayer() &&
           GameState::Instance().LastOpenedLevel() > Flags().OfferLevel;
}

void OfferController::InitSingleton() {
    Object().KeepAcrossLoads();
    Bus().OnOfferPurchased.Receive.Add(this, &OfferController::OnPurchaseSucceed);
}

void OfferController::OnPurchaseSucceed(const std::string& location) {
    Currency::Instance().Add(OFFER_REWARD, location);
    // Which items are due depends on the catalogue and on what the player owns.
    VisualItems::Instance().WhenInitialized([] {
        // The furniture is looked up after the skins have been announced.
        Grant(Market::Instance().GetOfferSkins());
        Grant(Market::Instance().GetOfferFurniture());
    });
}

} // namespace Tamberlo::Game
