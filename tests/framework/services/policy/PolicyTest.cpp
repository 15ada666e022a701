/*
 * Tests the approval of the policy and the dialog that asks for a store rating. The policy service
 * takes its cue from the consent that the ad service knows: an acceptance approves the policy, a
 * refusal leaves it open and has taps reported to the fixture. The approval is stored, so a
 * service made later starts with it. The rating dialog leads to the store's sheet only for a good
 * rating, and after that it no longer appears.
 */
#include "engine/ui/Input.h"
#include "framework/services/ads/NullAdService.h"
#include "framework/services/ads/applovin/AppLovinAdService.h"
#include "framework/services/consent/ConsentService.h"
#include "framework/services/policy/PolicyService.h"
#include "framework/services/policy/StoreReviewService.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;

class PolicyTest : public Testing::ServicesTest, public IPolicyAnalyticsTracker, public IPolicyTapAnalyticsTracker {
protected:
    // The request is made in the body, when all members exist; policy is built on ads and ads on
    // consent, in the order of their declaration.
    PolicyTest() { consent.RequestConsentInformation(); }

    void TrackPolicyShown() override {}
    void TrackPolicyTermsPressed() override {}
    void TrackPolicyApproved() override {
        // Counted before the throw, so a test can see that the tracker was called although it
        // failed.
        ++approvals;
        throw std::runtime_error("a failing tracker must not undo the approval");
    }
    void TrackPolicyTap(const Engine::Json& tapInfo) override { taps.push_back(tapInfo); }

    ConsentService consent{nullptr};
    AppLovinAdService ads{{}, nullptr, consent};
    PolicyService policy{this, ads};
    int approvals = 0;
    std::vector<Engine::Json> taps;
};

TEST_F(PolicyTest, ConsentToAdsApprovesThePolicyForGood) {
    RunFor(1s);
    EXPECT_FALSE(policy.Initialized());
    Tap("SheetConsent/Accept");
    // The consent has already approved the policy, so this call must not report it a second time.
    policy.SetPolicyApproved();
    EXPECT_EQ(approvals, 1);

    // This service has no tracker and gets no time to run, so both answers come from what was
    // stored.
    const PolicyService later(nullptr, ads);
    EXPECT_TRUE(later.Initialized() && later.PolicyApproved());
}

TEST_F(PolicyTest, AfterARefusalTapsAreReportedUntilTheApproval) {
    Tap("SheetConsent/Decline");
    EXPECT_TRUE(policy.Initialized());
    EXPECT_FALSE(policy.PolicyApproved());

    Engine::Input::PressPointer({180, 720});
    policy.SetPolicyApproved();
    // The press after the approval must leave no entry. The first is reported with y counted from
    // the other edge: 960 - 720 = 240, and 240 / 960 = 0.25. For x, 180 / 540 is rounded to 0.33.
    Engine::Input::PressPointer({1, 1});
    EXPECT_THAT(taps, ElementsAre(Engine::Json{
                          {"-posX", 180}, {"-posY", 240}, {"-relX", 0.33}, {"-relY", 0.25}, {"-objects", ""}}));
}

using StoreReviewTest = Testing::ServicesTest;

TEST_F(StoreReviewTest, OnlyAGoodRatingLeadsToTheStoreAndEndsTheAsking) {
    NullAdService ads;
    StoreReviewService review(&ads, nullptr);
    const auto rate = [&](std::string_view star) {
        review.ShowReviewDialog(true);
        // Submitting without a star must not close the dialog, or the tap on the star after it
        // would find nothing.
        Tap("PopupStoreReview/Submit");
        Tap(star);
        Tap("PopupStoreReview/Submit");
        RunFor(1s);
    };

    // Three stars are stored but do not lead to the store, and the dialog can still be shown
    // again.
    rate("PopupStoreReview/Star3");
    EXPECT_EQ(StoreReviewService::Rating(), 3);
    EXPECT_FALSE(IsOnScreen("SheetReview"));

    rate("PopupStoreReview/Star4");
    Tap("SheetReview/Close");
    // Closing the store's sheet is a return to the game, and the service has told the interstitial
    // not to show on it.
    EXPECT_FALSE(ads.Interstitial().TriggerOnAppUnpaused());

    // After the four stars even this call, the same as in rate, shows nothing.
    review.ShowReviewDialog(true);
    RunFor(1s);
    EXPECT_FALSE(IsOnScreen("PopupStoreReview") || IsOnScreen("SheetReview"));
}

} // namespace
} // namespace Corvane::Framework
