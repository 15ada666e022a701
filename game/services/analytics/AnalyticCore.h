#pragma once

#include "framework/analytics/hub/BasicAnalyticsTracker.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Framework::Analytics {
class AdjustTracker;
}

namespace Tamberlo::Game {

/// The game's analytics hub: it owns the trackers, and has one operation for each thing that the game reports. Times
/// are in seconds, progress in percent.
class AnalyticCore final : public Corvane::Framework::Analytics::BasicAnalyticsTracker {
public:
    /// The first call starts the trackers and reports the start of the app.
    static AnalyticCore& Instance();

    /// The number of earlier runs.
    int StartsCount() const { return _startsCount; }

    /// Sends the user properties that follow the player's profile.
    void RefreshFields();
    void SetTestName(const std::string& testName);
    void SetAdjustDeeplink(const std::string& link);

    /// These two go straight to the product-analytics service, past the other trackers.
    void SetProductUserProperty(const std::string& name, const Platform::UserPropertyValue& value);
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
    void CastPolicyShown();
    void CastPolicyInteract(const std::string& type);
    void CastRateUs(const std::string& result);
    void CastTutorial(const std::string& type);
    void CastAchievement();
    void NotifyReceived(const std::string& type, const std::string& payload);

    /// An error of the type "BundleLoading" is sent only as the first error since a level began.
    void CastError(const std::string& errorType, const std::string& value);
    void CastBundleDownload(bool start, const std::string& bundleName);

    void CastServerRegister(const std::string& result);
    void CastServerConnect(const std::string& result);
    void CastServerLogin(const std::string& result, const std::string& type);
    /// A run of disconnects is reported once.
    void CastServerDisconnect();
    void CastSocialNetworklogin(const std::string& name, const std::string& result);
    void CastChangeUser(const std::string& toUser);

    void SpecialItemGet(int itemId);
    void SpecialCollectionFinished();
    void SpecialCollectionBuy();
    /// Tells Firebase, as soon as it is up, that the player can see the secret collection.
    void TrackSpecialAvailable();

    using BasicAnalyticsTracker::TrackPurchase;
    void TrackPurchase(double priceUsd, const std::string& receipt, const std::string& signature,
                       const std::string& token);
    void CastIapFail(const std::string& product, const std::string& location, int level, int stage,
                     const std::string& reason);

    /// Each reports once per install.
    void TryTrackSubscriptionFirstWindowDisplayButton();
    void TryTrackSubscriptionFirstActivateButton();

private:
    /// The main levels or the premium stories.
    struct Line;

    AnalyticCore() = default;

    void Start();
    void UpdateCommonEventProperties() override;

    /// Sends an event that ends a run of disconnects. The note goes to a developer's log.
    void Cast(const std::string& event, const Engine::Json& properties, std::string_view note = "");

    void CastPrestart(const Line& line, int level, const std::string& location, bool cheatShown);
    void CastStart(const Line& line, int level);
    void CastFinish(const Line& line, const std::string& result, int level, int progress, int time);
    void CastFail(const Line& line, int level, int progress, int time);
    void CastContinue(const Line& line, int level, int time);
    void TrackOnce(std::string_view prefsKey, const std::string& token);

    std::shared_ptr<Corvane::Framework::Analytics::AdjustTracker> _adjustTracker;
    int _startsCount = 0;
    bool _isPreviousEventDisconnect = false;
    bool _isAllowErrorBundle = true;
    int _sessionLevelStarts = 0;
    int _sessionLevelsCompleted = 0;
};

} // namespace Tamberlo::Game
