/*
 * Builds the Adjust and Amplitude trackers from the game's settings. Short names and milestone
 * numbers are turned into settings paths, and the tokens found there fill the Adjust tracker's
 * table before it is initialized.
 */
#include "game/services/analytics/TrackerFabrics.h"

#include "engine/core/Settings.h"

#include <fmt/format.h>

#include <span>
#include <utility>

namespace Tamberlo::Game {

using namespace Corvane::Framework::Analytics;

namespace {

// Pairs each kind of event with the last part of its settings path. A kind that isn't listed here
// gets no token from this code.
constexpr std::pair<AdjustToken, std::string_view> EventTokens[]{
    {AdjustToken::Purchase, "purchase"},     {AdjustToken::AdLoaded, "adLoaded"},
    {AdjustToken::RewardedAd, "rewardedAd"}, {AdjustToken::InterstitialAd, "interstitialAd"},
    {AdjustToken::BannerAd, "bannerAd"},     {AdjustToken::TestsActivation, "testsActivation"},
    {AdjustToken::LevelStart, "levelStart"}, {AdjustToken::LevelFinish, "levelFinish"},
    {AdjustToken::FirstTap, "firstTap"},
};

// Each number in these lists is both the key in the tracker's table and the end of a settings
// path, so a new milestone needs a setting of its own.
constexpr int LevelMilestones[]{1, 5, 10, 12, 20, 30, 40, 50, 60, 86};
constexpr int RewardedAdMilestones[]{1, 5, 25, 50};
// In seconds, from one minute up to 82800, which is 23 hours.
constexpr int DailySecondsMilestones[]{60,   120,  180,   240,   300,   600,   1200, 1800,
                                       3600, 7200, 10800, 14400, 18000, 36000, 82800};

std::string Token(std::string_view name) {
    return Engine::Settings::GetString(fmt::format("analytics.adjust.tokens.{}", name));
}

// The group and the number form the name: "levelsStarted" with 5 reads
// "analytics.adjust.tokens.levelsStarted.5".
AdjustTokens::Milestones MilestoneTokens(std::string_view group, std::span<const int> milestones) {
    AdjustTokens::Milestones tokens;
    for (const int milestone : milestones) {
        tokens[milestone] = Token(fmt::format("{}.{}", group, milestone));
    }
    return tokens;
}

} // namespace

std::shared_ptr<AdjustTracker> AdjustTrackerFabric::CreateAdjustTracker() {
    auto tracker = std::make_shared<AdjustTracker>();
    // A reference to the tracker's own table, not a copy; with a copy the tokens set below would
    // never reach the tracker.
    AdjustTokens& tokens = tracker->Tokens();
    for (const auto& [kind, name] : EventTokens) {
        tokens.Set(kind, Token(name));
    }
    tokens.LevelsStartedCountTokens = MilestoneTokens("levelsStarted", LevelMilestones);
    tokens.RewardedAdsCountTokens = MilestoneTokens("rewardedAds", RewardedAdMilestones);
    tokens.DailyUserLifeTimeTokens = MilestoneTokens("dailyLifetime", DailySecondsMilestones);
    tokens.RegisterToken("FirstActivateButton", FirstActivateButton());
    tokens.RegisterToken("FirstWindowDisplay", FirstWindowDisplay());
    // Comes after the table is filled, so that the tracker doesn't start with tokens still unset.
    tracker->Initialize(Engine::Settings::GetString("analytics.adjust.appToken"));
    return tracker;
}

std::string AdjustTrackerFabric::FirstActivateButton() {
    return Token("firstActivateButton");
}

std::string AdjustTrackerFabric::FirstWindowDisplay() {
    return Token("firstWindowDisplay");
}

std::shared_ptr<AmplitudeTracker> AmplitudeTrackerFabric::CreateAmplitudeTracker() {
    return std::make_shared<AmplitudeTracker>(Engine::Settings::GetString("analytics.amplitude.apiKey"),
                                              /*enabledByDefault=*/false);
}

} // namespace Tamberlo::Game
