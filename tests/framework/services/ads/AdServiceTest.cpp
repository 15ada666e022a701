/*
 * Runs the whole ad service on the desktop SDKs, tapping the ad and consent sheets as a player
 * would. The fixture is also the revenue tracker, so impressions come back to it as short text
 * lines. Rewarded ads are shown here without an answer to the consent form, while interstitials
 * and banners wait for one. The tests also check that the answer reaches the mediation SDK and
 * that time runs at its former scale after an ad.
 */
#include "engine/core/Loop.h"
#include "framework/services/ads/applovin/AppLovinAdService.h"
#include "framework/services/consent/ConsentService.h"
#include "platform/desktop/DesktopAds.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;

class AdServiceTest : public Testing::ServicesTest, public IAdRevenueAnalyticsTracker {
protected:
    void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& properties) override {
        EXPECT_GT(properties.AdInfo.Revenue, 0);
        EXPECT_TRUE(properties.TryGetCustomProperties()->contains("impressionData"));
        const AdImpressionInfo& ad = properties.AdInfo;
        // A line reads like "Rewarded win US": the format, the placement and the country.
        paid.push_back(fmt::format("{} {} {}", ToString(ad.AdFormat), ad.Placement, ad.CountryCode));
    }

    static bool SdkHasConsent() {
        return Installed<Platform::DesktopAds, Platform::IAdMediationSdk>().HasUserConsent();
    }

    // Members are built in the order of declaration, so consent has to stand before ads, which is
    // constructed with it.
    ConsentService consent{nullptr};
    AppLovinAdService ads{{"interstitial", "rewarded", "banner"}, this, consent};
    std::vector<std::string> paid;
};

TEST_F(AdServiceTest, OnlyARewardedAdWatchedToItsEndRewards) {
    ads.Initialize();
    // A second Initialize must change nothing: two shows still give two paid lines, not four.
    ads.Initialize();
    std::vector<bool> results;
    for (const char* button : {"SheetAd/Skip", "SheetAd/Close"}) {
        ASSERT_TRUE(RunUntil([&] { return ads.Rewarded().IsReady(); }));
        ads.Rewarded().Show("", "win", [&](bool earned, auto&) { results.push_back(earned); });
        RunFor(1s);
        EXPECT_EQ(Engine::Time::Scale(), 0);
        Tap(button);
        RunFor(1s);
    }
    // Skip earns nothing and Close earns the reward, yet both impressions are tracked as revenue,
    // because an ad pays for being shown.
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(paid, ElementsAre("Rewarded win US", "Rewarded win US"));
    EXPECT_FALSE(IsOnScreen("SheetAd"));
}

TEST_F(AdServiceTest, TheGameStaysFrozenUnderAnAdAfterTheWindowWasMinimised) {
    Engine::Loop& loop = Engine::Loop::Get();
    // The service learns of pauses only through this connection, which the test has to make
    // itself.
    loop.PauseChanged.Add(&ads, &AppLovinAdService::OnApplicationPause);
    ads.Initialize();
    ASSERT_TRUE(RunUntil([&] { return ads.Rewarded().IsReady(); }));
    // A scale other than 1 shows that the old value comes back, not merely a default.
    Engine::Time::SetScale(2);
    bool earned = false;
    ads.Rewarded().Show("", "fail", [&](bool result, auto&) { earned = result; });
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("SheetAd"); }));

    const Engine::Seconds frozenAt = Engine::Time::Game();
    // Coming back to the window must not restore the time scale while the ad is still open, so the
    // game clock stands at frozenAt a second later.
    loop.SetPaused(true);
    loop.SetPaused(false);
    RunFor(1s);
    EXPECT_EQ(Engine::Time::Game(), frozenAt);

    Tap("SheetAd/Close");
    EXPECT_TRUE(earned);
    EXPECT_EQ(Engine::Time::Scale(), 2);
}

TEST_F(AdServiceTest, AnInterstitialWaitsForTheConsentWhichReachesTheSdk) {
    ads.Initialize();
    ASSERT_TRUE(RunUntil([&] { return ads.Interstitial().IsReady(); }));
    bool shown = false;
    // The request is made before the consent is answered. It is held rather than refused: the ad
    // sheet comes up after Accept without a second call to Show.
    ads.Interstitial().Show("lobby", [&](bool result) { shown = result; });
    RunFor(1s);
    EXPECT_FALSE(IsOnScreen("SheetAd"));
    EXPECT_FALSE(SdkHasConsent());

    Tap("SheetConsent/Accept");
    Tap("SheetAd/Close");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(SdkHasConsent());
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(AdServiceTest, TheBannerRecoversFromNoFillAndFollowsTheScreen) {
    Select("ads.load", "fail");
    // Show comes before Initialize, so the service has to remember the wish and act on it once it
    // has started and the consent is answered.
    ads.Banner().Show();
    ads.Initialize();
    Tap("SheetConsent/Decline");
    RunFor(5s);
    EXPECT_FALSE(IsOnScreen("SheetBanner"));
    EXPECT_FALSE(SdkHasConsent());

    Select("ads.load", "ok");
    // No second Show is made; the banner's own retry finds the ad within 2.5 seconds. Declining
    // the consent does not keep banners away either.
    RunFor(2.5s);
    EXPECT_TRUE(IsOnScreen("SheetBanner"));
    ads.Banner().SetVisibleByContext(false);
    // There is no step between the call and the check, so hiding takes effect at once.
    EXPECT_FALSE(IsOnScreen("SheetBanner"));
    EXPECT_THAT(Logged().Errors(), testing::IsEmpty());
}

TEST_F(AdServiceTest, ABannerHiddenWhileTheConsentIsAwaitedStaysHidden) {
    ads.Initialize();
    RunFor(1s);
    // Allowing the banner again is no request to show it, and of Show and Hide the later one
    // counts. The answer to the form must not bring back a wish that was withdrawn.
    ads.Banner().SetAllowed(false);
    ads.Banner().SetAllowed(true);
    RunFor(1s);
    ads.Banner().Show();
    ads.Banner().Hide();
    Tap("SheetConsent/Accept");
    RunFor(1s);
    EXPECT_FALSE(IsOnScreen("SheetBanner"));
}

} // namespace
} // namespace Corvane::Framework
