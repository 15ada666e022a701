#pragma once

#include <string>

namespace Tamberlo::Game {

/// The game's analytics: one operation for each thing that the game reports. Times are in seconds, progress in percent.
class AnalyticCore {
public:
    static AnalyticCore& Instance();

    void SetUserProperty(const std::string& name, bool value);
    void SetUserProperty(const std::string& name, int value);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetTestName(const std::string& testName);

    /// These two go straight to the product-analytics service, past the other trackers.
    void SetProductUserProperty(const std::string& name, int value);
    void AddProductUserProperty(const std::string& name, int amount);

    void CastLevelPrestart(int level, const std::string& location, bool cheatShown = false);
    void CastLevelStart(int level);
    void CastLevelFinish(const std::string& result, int level, int progress, int time);
    void CastLevelFail(int level, int progress, int time);
    void CastLevelContinue(int level, int time);

    void CastPremiumPrestart(int level, const std::string& location, bool cheatShown = false);
    void CastPremiumStart(int level);
    void CastPremiumFinish(const std::string& result, int level, int progress, int time);
    void CastPremiumFail(int level, int progress, int time);
    void CastPremiumContinue(int level, int time);

    void CastCurrencyIncreased(const std::string& location, int value);
    void CastCurrencyDecreased(const std::string& location, int value);
    void CastItemBought(const std::string& id, const std::string& groupId, int price, int level);
    void CastDailyBonus(int bonusReward, int bonusDay);

    void CastShare(const std::string& location);
    void CastWindowShown(const std::string& type);
    void CastWindowClosed(const std::string& type);
    void CastError(const std::string& errorType, const std::string& value);
    void CastPolicyShown();
    void CastPolicyInteract(const std::string& type);
    void CastRateUs(const std::string& result);

    void SpecialItemGet(int itemId);
    void SpecialCollectionFinished();
    void SpecialCollectionBuy();
    /// Tells Firebase, as soon as it is up, that the player can see the secret collection.
    void TrackSpecialAvailable();

    /// Each reports once per install.
    void TryTrackSubscriptionFirstWindowDisplayButton();
    void TryTrackSubscriptionFirstActivateButton();
};

} // namespace Tamberlo::Game
