#include "engine/core/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/services/ads/AdController.h"
#include "game/services/policy/PolicyController.h"
#include "game/services/purchases/IAPService.h"
#include "tests/game/GameTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {
namespace {

class AdsAndPurchasesTest : public Testing::GameTest {
protected:
    AdsAndPurchasesTest() {
        SetProgress(2);
        LetAdsFill();
    }

    // Asks for the product, confirms on the store's sheet and then runs a second for the delivery.
    // Whether the product has been granted by then depends on the delivery setting.
    void Buy(const char* sku) {
        IAPService::Instance().BuyProduct(sku, "test");
        Tap("SheetPurchase/Buy");
        RunFor(1s);
    }

    void Relaunch() {
        Restart();
        LaunchIntoLobby();
        RunFor(1s);
    }
};

TEST_F(AdsAndPurchasesTest, AdsWaitForThePolicyWhichIsAskedForOnce) {
    RequireConsent();
    Launch();
    Tap("SheetConsent/Decline");
    // The policy is asked for again after consent was declined, yet the queue must hold a single
    // popup and a single show event may be recorded.
    PolicyController::Instance().CheckPolicy();
    WaitForPopup("PopupPolicy");
    EXPECT_EQ(Engine::Popup::Queue().size(), 1);
    EXPECT_FALSE(AdController::TryShowInterstitial("test"));
    EXPECT_FALSE(AdController::IsAdsAllowed());

    Tap("PopupPolicy/Accept");
    EXPECT_TRUE(AdController::IsAdsAllowed());
    EXPECT_THAT(Testing::ProductEvents("Policy interact"),
                testing::ElementsAre(Testing::Has(R"({"type": "Show popup"})")));
    EXPECT_THAT(Testing::ProductEvents("Terms and Conditions"), testing::SizeIs(1));
}

TEST_F(AdsAndPurchasesTest, APayerIsSparedFromTheFirstMomentAndAsSoonAsTheProfileTells) {
    LaunchIntoLobby();
    RunFor(6s);
    AdController::SetBannerVisibleByContext(true);
    // The banner has to be visible first, otherwise its absence after the profile arrives would
    // prove nothing.
    ASSERT_TRUE(RunUntil([] { return IsActive("SheetBanner"); }));
    Bus().OnUserDataUpdated.Send({.isValid = true, .hasPaid = true, .lastOpenedLevel = 2});
    Step(2);
    EXPECT_FALSE(IsActive("SheetBanner"));

    // The second half covers the stored flag: after a relaunch the ads must be off without a
    // profile being sent.
    PlayerPrefsHelper::SetPayer(true);
    Relaunch();
    AdController::UpdateAdsAllowed();
    EXPECT_FALSE(AdController::IsAdsAllowed());
}

TEST_F(AdsAndPurchasesTest, AVideoAnswersItsFirstAskerAndPutsOffTheNextInterstitial) {
    LaunchIntoLobby();
    RunFor(30s);
    std::vector<std::string> answers;
    const auto note = [&](const char* who) {
        // The returned callback outlives this call, so it keeps a reference to the list and its
        // own copy of the pointer to the name.
        return [&answers, who](bool yes) { answers.push_back(fmt::format("{} {}", who, yes)); };
    };
    EXPECT_TRUE(AdController::ShowRewardedVideo("test", note("first")));
    EXPECT_FALSE(AdController::ShowRewardedVideo("test", note("second")));
    Tap("SheetAd/Close");
    RunFor(1s);
    // The returned true does not mean that an ad was shown: this request comes about a second
    // after the video closed and its callback gets false. The one made 20 seconds later gets true.
    EXPECT_TRUE(AdController::TryShowInterstitial("test", note("early")));
    RunFor(20s);
    EXPECT_TRUE(AdController::TryShowInterstitial("test", note("due")));
    Tap("SheetAd/Close");
    RunFor(1s);

    // The order matters as well. The second asker is refused at once, while the first video is
    // still open, so its answer comes before that of the first.
    EXPECT_THAT(answers, testing::ElementsAre("second false", "first true", "early false", "due true"));
    EXPECT_FALSE(Engine::Popup::Find("PopupAdsFail1"));
}

TEST_F(AdsAndPurchasesTest, ADeliveryThatCouldNotBeStoredIsGrantedAtTheNextStartAndNeverAgain) {
    SetRemoteConfig({{"abSpecial", false}});
    LaunchIntoLobby();
    Engine::Settings::Set("desktop.store.delivery", "stall");
    Buy(IAPIds::FULL_PRICE_OFFER_SKU);
    // The disk fills up while the delivery is stalled, so the purchase is granted in memory but
    // cannot be stored.
    SetDiskFull(true);
    Engine::Settings::Set("desktop.store.delivery", "ok");
    ASSERT_TRUE(RunUntil(PlayerPrefsHelper::IsPayer));
    const int granted = Currency::Instance().Count();
    EXPECT_GE(granted, 8000);
    // The game quits while the disk is still full. Freeing it earlier would let the grant be saved
    // and leave nothing to recover.
    Quit();
    SetDiskFull(false);

    // The first start must grant the lost delivery and the second must add nothing. A repeated
    // grant would show as at least 8000 coins more than granted.
    for (int start = 0; start < 2; ++start) {
        Relaunch();
        EXPECT_TRUE(PlayerPrefsHelper::IsPayer());
        EXPECT_EQ(Currency::Instance().Count(), granted);
    }
}

TEST_F(AdsAndPurchasesTest, TheTestersSwitchSellsAProductAgainForOneRun) {
    PlayerPrefsHelper::SetPayer(true);
    Engine::Prefs::SetInt("consumable_test", 1);
    LaunchIntoLobby();
    // The stored payer flag is true, but the switch clears it at the launch, so that the offer can
    // be bought again.
    EXPECT_FALSE(PlayerPrefsHelper::IsPayer());
    Buy(IAPIds::DISCOUNTED_OFFER_SKU);
    const int once = Currency::Instance().Count();
    Buy(IAPIds::DISCOUNTED_OFFER_SKU);
    EXPECT_EQ(Currency::Instance().Count(), once + 8000);

    Relaunch();
    EXPECT_EQ(IAPService::Instance().ConsumableTest(), 0);
}

TEST_F(AdsAndPurchasesTest, AnActiveSubscriptionIsFoundAtTheStart) {
    SetRemoteConfig({{"adRemoveAdsBySubscription", IAPIds::ADS_SUBSCRIPTION}});
    LaunchIntoLobby();
    EXPECT_EQ(IAPService::Instance().GetPrice(IAPIds::ADS_SUBSCRIPTION), "1.99 USD");
    Buy(IAPIds::ADS_SUBSCRIPTION);
    // The local flag is wiped so that the relaunch has to find the subscription in the store and
    // set the flag from it.
    PlayerPrefsHelper::SetPayer(false);

    Relaunch();
    EXPECT_TRUE(IAPService::Instance().IsSubscribeActive());
    EXPECT_TRUE(PlayerPrefsHelper::IsPayer());
}

} // namespace
} // namespace Tamberlo::Game
