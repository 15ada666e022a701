#pragma once

#include <array>
#include <string>
#include <vector>

namespace Tamberlo::Game {

/// The game's switches, thresholds and experiment groups. They hold these defaults until `TestLogic` has read the
/// remote configuration, and do not change after that.
struct GameFlags {
    /// Takes the default addresses from the settings.
    GameFlags();

    /// The remote values have been copied in.
    bool IsInitialized = false;
    /// Turns the debug log on.
    bool QuorinDev = false;
    /// The configuration says that the app is not live.
    bool InTestMode = false;

    // Levels.
    std::string LevelsFileName = "levels1000.json";
    std::string LevelsDataPath;
    /// Where content bundles are served; each ends in a slash.
    std::vector<std::string> AssetsBaseUrls;
    int LevelCacheSize = 4;
    float LevelsTimeScale = 1.2f;
    int AutoExitLevel = 7;
    int RateUsLevel = 3;
    bool AbNewWinWindow = false;
    bool CheatEnabled = false;
    int CheatLevelStart = 12;
    int CheatLevelMod = 2;

    // Ads.
    /// Seconds between interstitials.
    int AdTimeout = 20;
    int AdAlgorithm = 0;
    bool BannerEnabled = true;
    bool AbReturnInterstitial = false;
    bool AbNewRewardedIcon = false;
    bool NoAdsWinBt = true;
    /// The subscription that removes ads; empty when a one-time product is sold instead.
    std::string AdRemoveAdsBySubscription;

    // Meta features.
    bool HeistEnabled = false;
    /// Seconds between heists.
    int HeistTimeout = 14400;
    int HeistStartLevel = 14;
    bool AbSpecial = true;
    /// The targets of the secret collection's quests; see `TestLogic::GetQuestValueByInd`.
    std::array<int, 6> SpecialQuests = {10, 25, 50, 3600, 100, 3000};
    bool DailyBonusEnabled = false;
    std::string DailyBonusRewards;
    bool OfferEnabled = false;
    int OfferLevel = 6;
    int OfferRepeat = 5;
    bool PremiumEnabled = false;
    int PremiumLevel = 10;
    int PremiumRepeat = 10;

    // Services.
    bool FbBtActive = false;
    bool ShareButton = true;
    std::string ShareUrlAndroid;
    bool NewPushSystem = false;
    bool AbNewPush3D1 = true;
    std::string D0Notifications = "v1";
    bool UseAmplitude = false;
    /// This version is retired: the store's update may be forced.
    bool Disabled = false;

    // Copied from `DevModeSettings`.
    bool AllLevelsUnlocked = false;
    bool InAdtest = false;
    bool InLocalLoadMode = false;
    bool InBundleOff = false;

    // This run.
    /// The number of this launch, from 1.
    int Sessions = 0;
    /// Seconds of game time, over all launches.
    int InGameTime = 0;
    /// No level has been started from the lobby yet.
    bool isColdStart = true;
};

GameFlags& Flags();

} // namespace Tamberlo::Game
