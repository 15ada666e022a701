#include "game/services/analytics/AnalyticCore.h"

#include "engine/core/Global.h"

namespace Tamberlo::Game {

AnalyticCore& AnalyticCore::Instance() {
    return Engine::Global<AnalyticCore>();
}

// No tracker is registered, so nobody takes these.
void AnalyticCore::SetUserProperty(const std::string&, bool) {}
void AnalyticCore::SetUserProperty(const std::string&, int) {}
void AnalyticCore::SetUserProperty(const std::string&, const std::string&) {}
void AnalyticCore::SetTestName(const std::string&) {}
void AnalyticCore::SetProductUserProperty(const std::string&, int) {}
void AnalyticCore::AddProductUserProperty(const std::string&, int) {}
void AnalyticCore::CastLevelPrestart(int, const std::string&, bool) {}
void AnalyticCore::CastLevelStart(int) {}
void AnalyticCore::CastLevelFinish(const std::string&, int, int, int) {}
void AnalyticCore::CastLevelFail(int, int, int) {}
void AnalyticCore::CastLevelContinue(int, int) {}
void AnalyticCore::CastPremiumPrestart(int, const std::string&, bool) {}
void AnalyticCore::CastPremiumStart(int) {}
void AnalyticCore::CastPremiumFinish(const std::string&, int, int, int) {}
void AnalyticCore::CastPremiumFail(int, int, int) {}
void AnalyticCore::CastPremiumContinue(int, int) {}
void AnalyticCore::CastCurrencyIncreased(const std::string&, int) {}
void AnalyticCore::CastCurrencyDecreased(const std::string&, int) {}
void AnalyticCore::CastItemBought(const std::string&, const std::string&, int, int) {}
void AnalyticCore::CastDailyBonus(int, int) {}
void AnalyticCore::CastShare(const std::string&) {}
void AnalyticCore::CastWindowShown(const std::string&) {}
void AnalyticCore::CastWindowClosed(const std::string&) {}
void AnalyticCore::CastError(const std::string&, const std::string&) {}
void AnalyticCore::CastPolicyShown() {}
void AnalyticCore::CastPolicyInteract(const std::string&) {}
void AnalyticCore::CastRateUs(const std::string&) {}
void AnalyticCore::SpecialItemGet(int) {}
void AnalyticCore::SpecialCollectionFinished() {}
void AnalyticCore::SpecialCollectionBuy() {}
void AnalyticCore::TrackSpecialAvailable() {}
void AnalyticCore::TryTrackSubscriptionFirstWindowDisplayButton() {}
void AnalyticCore::TryTrackSubscriptionFirstActivateButton() {}

} // namespace Tamberlo::Game
