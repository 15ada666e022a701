/*
 * Takes purchases from the button of the store sheet to the grant, the report and the next start
 * of the game. The fixture is the tracker and also listens for the event that grants a product,
 * and it writes most of what it hears into one list, so the tests can check the order too.
 * Relaunch ends the store, restarts the engine and builds a new store, which shows what was saved
 * and what is delivered again. Steered outcomes of the desktop store stand for refusals and
 * interruptions.
 */
#include "engine/storage/Prefs.h"
#include "framework/services/purchasing/PurchasingService.h"
#include "framework/services/purchasing/store/DefaultEnginePurchasingServiceFactory.h"
#include "framework/services/runtime/Events.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct KnownPlayer : IProfileIdProvider {
    std::string GetProfileId() const override { return "game:42"; }
};

struct Builder : AbstractPurchasingServiceBuilder {
    explicit Builder(IPurchasingAnalyticsTracker& tracker) : AbstractPurchasingServiceBuilder(tracker, nullptr) {}

    std::vector<StoreItemDefinition> GetStoreItems() const override {
        using namespace StoreItemsFactory;
        // One product of each kind: coins can be bought repeatedly, noads once, and vip runs out.
        return {CreateConsumable("coins", 0.99), CreateNonConsumable("noads", 4.99),
                CreateSubscribtion("vip", "vip", {CreateSubscriptionPlan("vip", 2.99)})};
    }
    std::unique_ptr<IPlatformPurchasingService> CreatePurchasingService(IPurchaseProcessor& processor) override {
        return DefaultEnginePurchasingServiceFactory(std::make_shared<KnownPlayer>())
            .CreatePurchasingService(processor);
    }
};

class PurchasingTest : public Testing::ServicesTest, public IPurchasingAnalyticsTracker, public Engine::Owner {
protected:
    PurchasingTest() { Launch(); }

    void Launch() {
        heard.clear();
        // The listener is added before the store is made, so a purchase left over from the last
        // run cannot be delivered unheard.
        EventDispatcher::AddListener<PurchaseSucceededEvent>(this, [this](const PurchaseSucceededEvent& event) {
            heard.push_back("granted " + event.ProductId);
            // Runs inside the grant, so a test can save something at the very moment when the game
            // would.
            onGrant();
        });
        Builder builder(*this);
        store.emplace(builder);
    }

    void Relaunch() {
        // The store ends before the engine it runs on, and the selected outcomes go back to their
        // defaults with the restart.
        store.reset();
        Restart();
        Launch();
    }

    void Buy(const std::string& productId, std::string_view button = "SheetPurchase/Buy") {
        // A new store needs a moment to initialize; a purchase made at once is refused.
        RunFor(1s);
        ASSERT_TRUE(store->BuyProduct(productId, "shop"));
        // An empty button is for purchases that the store refuses without asking the player.
        if (!button.empty()) {
            Tap(button);
        }
        RunFor(1s);
    }

    void TrackPurchase(const PurchaseAnalyticsProperties& properties) override { purchases.push_back(properties); }
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties& failure) override {
        heard.push_back(failure.Reason + " in " + failure.Location);
    }
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) override {
        heard.push_back(fmt::format("trial {}", trial.PriceUsd));
    }
    void AddPurchasesCount(int count) override { counted += count; }

    std::optional<PurchasingService> store;
    Callback<> onGrant;
    std::vector<std::string> heard;
    std::vector<PurchaseAnalyticsProperties> purchases;
    int counted = 0;
};

TEST_F(PurchasingTest, APurchaseIsGrantedReportedAndNotDeliveredAgain) {
    Buy("coins");
    Buy("coins");
    EXPECT_THAT(heard, ElementsAre("granted coins", "granted coins"));
    EXPECT_EQ(counted, 2);
    ASSERT_EQ(purchases.size(), 2);
    EXPECT_TRUE(purchases[0].IsFirstPayment);
    // Only the first purchase is marked as the first payment, though both are of the same product.
    EXPECT_FALSE(purchases[1].IsFirstPayment);
    EXPECT_EQ(purchases[0].PriceUsd, 0.99);
    // The receipt carries the profile id that KnownPlayer supplies.
    EXPECT_THAT(purchases[0].Receipt, HasSubstr("game:42"));
    EXPECT_FALSE(purchases[0].PurchaseToken.empty());
    EXPECT_EQ(purchases[0].PurchaseToken, purchases[0].RawPurchaseToken);
    EXPECT_EQ(Engine::Time::Scale(), 1);

    Relaunch();
    RunFor(1s);
    // A purchase that was delivered and finished must not come again, while the fact that the
    // player has paid is kept.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(store->HasPaid());
}

TEST_F(PurchasingTest, EachRefusalIsReportedWithItsReason) {
    // Nothing has run since the launch, so the store is not initialized and has no price to give.
    // This refusal and the one for an unknown product return false at once.
    EXPECT_FALSE(store->BuyProduct("coins", "start"));
    EXPECT_EQ(store->GetLocalizedPrice("coins"), "NaN");
    Buy("coins", "SheetPurchase/Cancel");
    EXPECT_FALSE(store->BuyProduct("unknown", "lobby"));
    EXPECT_FALSE(store->HasPaid());
    Buy("noads");
    // The purchase of a product already owned does begin, since Buy expects true, and is then
    // refused without a sheet. The declined payment below takes the same path, and both reasons
    // arrive through the tracker.
    Buy("noads", "");
    Select("store.purchase", "fail");
    Buy("coins", "");
    EXPECT_THAT(heard,
                ElementsAre("Not initialized in start", "UserCancelled in shop", "Not purchasing product in lobby",
                            "granted noads", "DuplicateTransaction in shop", "PaymentDeclined in shop"));
}

TEST_F(PurchasingTest, AnInterruptedPurchaseIsDeliveredExactlyOnceAtTheNextStart) {
    // The payment goes through but the product is not handed over, as if the game had been closed
    // in between.
    Select("store.delivery", "stall");
    Buy("coins");
    EXPECT_THAT(heard, IsEmpty());

    Relaunch();
    RunFor(1s);
    EXPECT_THAT(heard, ElementsAre("granted coins"));
    EXPECT_TRUE(store->HasPaid());
    // The late delivery grants the product and marks the player as paying, but is not reported
    // through TrackPurchase.
    EXPECT_THAT(purchases, IsEmpty());

    // The delivery was finished in the run before, so a third start hears nothing.
    Relaunch();
    RunFor(1s);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PurchasingTest, WhatWasGrantedIsOnTheDiskBeforeTheStoreLetsGo) {
    onGrant = [] { Engine::Prefs::SetInt("owned", 1); };
    Buy("noads");
    // From here on nothing can be written, neither when the store ends nor at the quit. The value
    // read after the relaunch must therefore have been saved during the purchase.
    SetDiskFull(true);
    store.reset();
    Quit();
    SetDiskFull(false);
    Relaunch();
    EXPECT_EQ(Engine::Prefs::GetInt("owned"), 1);
}

TEST_F(PurchasingTest, ALapsedSubscriptionIsInactiveOnceTheStoreHasAnswered) {
    Buy("vip");
    EXPECT_THAT(heard, ElementsAre("trial 2.99", "granted vip"));

    // After 6 days the subscription is still active; one day more makes 7, and it has lapsed.
    Clock().ShiftDate(6 * 24h);
    Relaunch();
    RunFor(1s);
    EXPECT_TRUE(store->CheckSubscriptionActive("vip"));

    Clock().ShiftDate(24h);
    Relaunch();
    // Before the store answers, the cached state holds, so a subscriber is not locked out during
    // the start.
    EXPECT_TRUE(store->CheckSubscriptionActive("vip")) << "from the cache";
    RunFor(1s);
    EXPECT_FALSE(store->CheckSubscriptionActive("vip"));
    // No time passes after this launch, so the false comes from the cache, which the store's
    // answer has updated.
    Relaunch();
    EXPECT_FALSE(store->CheckSubscriptionActive("vip"));

    Buy("vip");
    // The second subscription starts no trial, so only the grant is heard.
    EXPECT_THAT(heard, ElementsAre("granted vip"));
}

TEST_F(PurchasingTest, TheNewestPaidKeyHidesTheOlderOnes) {
    Engine::Prefs::SetInt("payer", 1);
    EXPECT_TRUE(store->HasPaid());
    // The older key payer stays at 1, but the value written here takes precedence and must still
    // do so after a restart.
    store->SetHasPaid(false);
    Relaunch();
    EXPECT_FALSE(store->HasPaid());
}

TEST_F(PurchasingTest, ADamagedReceiptIsLoggedWithoutItsSecrets) {
    // The four receipts are damaged at different depths: cut off, without a Payload, with a
    // cut-off Payload, and with a json field that holds no JSON itself. Each gives two errors, and
    // the product id is still filled in from the definition.
    const GoogleEnginePurchasingService google(std::make_shared<NullProfileIdProvider>());
    for (const char* receipt :
         {R"({"Payload": "SECRET)", R"({"Other": "SECRET"})", R"({"Payload": "{\"json\": \"SECRET"})",
          R"({"Payload": "{\"json\": \"SECRET\", \"signature\": \"SECRET\"}"})"}) {
        Logged().Clear();
        EXPECT_EQ(google.ProcessReceipt({.definition = {.id = "coins"}, .receipt = receipt}, {}).ProductId, "coins");
        EXPECT_EQ(Logged().Errors().size(), 2) << receipt;
        EXPECT_FALSE(Logged().Contains("SECRET")) << receipt;
    }
}

// For a currency other than a dollar the text is built from number and code, so "399 ₽" becomes
// "399 RUB". CAD keeps the store's "CA$5.00". The code " usd " is recognised in spite of its
// spaces and small letters, which gives "$4.99".
TEST(StoreProductMetadata, KeepsTheStoresPriceTextOnlyForDollars) {
    EXPECT_EQ(StoreProductMetadata(399, "RUB", "399 ₽").LocalizedPriceString, "399 RUB");
    EXPECT_EQ(StoreProductMetadata(5, "CAD", "CA$5.00").LocalizedPriceString, "CA$5.00");
    EXPECT_EQ(StoreProductMetadata(4.99, " usd ", "").LocalizedPriceString, "$4.99");
}

} // namespace
} // namespace Corvane::Framework
