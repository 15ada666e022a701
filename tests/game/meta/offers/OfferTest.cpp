/*
 * Covers the offer and the store's prices. Whether the offer is allowed depends on the level
 * reached and on having paid. Its popup reports on the bus how it closed, which the level flow
 * waits for. The prices come from the store's product data, which has to arrive before the popups
 * are read.
 */
#include "engine/ui/Popup.h"
#include "game/meta/offers/OfferController.h"
#include "game/services/purchases/IAPIds.h"
#include "game/services/purchases/IAPService.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

using OfferTest = MetaTest;

TEST_F(OfferTest, IsForPlayersPastItsLevelWhoHaveNotPaid) {
    // Level 6 itself is not enough: it has to be won before the offer is allowed.
    SetProgress(6);
    LaunchIntoLobby();
    EXPECT_FALSE(OfferController::IsOfferAllowed());
    WinLevel(6);
    EXPECT_TRUE(OfferController::IsOfferAllowed());
    PlayerPrefsHelper::SetPayer(true);
    EXPECT_FALSE(OfferController::IsOfferAllowed());
}

TEST_F(OfferTest, ThePopupTellsTheLevelFlowOnceHowItClosed) {
    // Items 10, 11, 12 and 15 are owned already, and the popup's count of 3 is taken with that in
    // mind.
    PlayerPrefsHelper::SetString("boughtItems", "[1,2,3,4,5,6,7,8,9,10,11,12,15]");
    LaunchIntoLobby();
    std::vector<bool> closings;
    Engine::Owner listener;
    Bus().OnOfferPopupClosed.Receive.Add(&listener, [&](bool bought) { closings.push_back(bought); });

    Engine::Popup::Show("PopupOffer");
    WaitForPopup("PopupOffer");
    EXPECT_EQ(TextOf("PopupOffer/Skins"), "Outfits: 3");
    Tap("PopupOffer/Close");
    // The popup is closed by now, so a purchase that comes later must not send a second closing.
    Bus().OnNoAdsPurchased.Send("");
    RunFor(1s);

    Engine::Popup::Show("PopupOffer");
    WaitForPopup("PopupOffer");
    // The purchase closes the popup without a tap and reports true, where the close button
    // reported false.
    Bus().OnOfferPurchased.Send("");
    EXPECT_THAT(closings, testing::ElementsAre(false, true));
}

TEST_F(OfferTest, TheStoreSellsNoAdsForGoodAndByTheWeekAtPricesOfTheirOwn) {
    LaunchIntoLobby();
    // Product data comes on the real clock, so stepping the game's own time would not bring it.
    ASSERT_TRUE(RunInRealTimeUntil(
        [] { return IAPService::Instance().GetProductMetadata(IAPIds::ADS_SUBSCRIPTION).has_value(); }));
    Engine::Popup::Show("PopupShop");
    WaitForPopup("PopupShop");
    EXPECT_EQ(TextOf("PopupShop/BuyNoAds"), "4.99 USD");
    Engine::Popup::Show("PopupSubscription");
    WaitForPopup("PopupSubscription");
    EXPECT_EQ(TextOf("PopupSubscription/Price"), "1.99 USD a week");
}

} // namespace

} // namespace Tamberlo::Game
