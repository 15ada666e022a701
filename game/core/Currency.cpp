/*
 * Keeps the coin balance and carries each change to the preferences, to analytics and, where
 * asked, to the server and the views. The stored balance is read first, and `Start` then puts the
 * cheat amount or a valid profile's balance in its place. Later profile updates replace it in the
 * same way, without being sent back.
 */
#include "game/core/Currency.h"

#include "game/core/DebugLog.h"
#include "game/core/DevModeSettings.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"

#include <algorithm>
#include <limits>

namespace Tamberlo::Game {

ENGINE_COMPONENT(Currency);

void Currency::Add(int value, const std::string& location) {
    DebugLog("[Currency] Add {} (location {})", value, location);
    AnalyticCore::Instance().CastCurrencyIncreased(location, value);
    ChangeBy(value);
    UpdateUi();
    ApplyValue(true);
}

void Currency::AddGhostly(int value, const std::string& location) {
    DebugLog("[Currency] AddGhostly {} (location {})", value, location);
    AnalyticCore::Instance().CastCurrencyIncreased(location, value);
    ChangeBy(value);
    // The coins are stored and pushed right away, so only the views lag behind the balance.
    ApplyValue(true);
}

void Currency::Remove(int value, const std::string& location) {
    DebugLog("[Currency] Remove {} (location {})", value, location);
    SecretCollectionController::Instance().OnQuestProgress(Quests::CoinsSpent, value);
    AnalyticCore::Instance().CastCurrencyDecreased(location, value);
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    ChangeBy(-static_cast<long long>(value));
    UpdateUi();
    ApplyValue(true);
}

void Currency::Set(int value, bool updateServerValue) {
    DebugLog("[Currency] Set {} (Upd remote {})", value, updateServerValue);
    _count = value;
    UpdateUi();
    ApplyValue(updateServerValue);
}

void Currency::UpdateUi() const {
    Bus().OnCurrencyCountChanged.Send(Count());
}

void Currency::InitSingleton() {
    // Read before any first frame: coins added to a balance not yet loaded would replace the stored ones.
    _count = PlayerPrefsHelper::GetInt(PrefsKeys::SOFT_CURRENCY_KEY);
}

void Currency::OnEnable() {
    Bus().OnUserDataUpdated.Receive.Add(this, &Currency::OnUserDataUpdated);
}

void Currency::Start() {
    Object().KeepAcrossLoads();
    if (DevModeSettings::Instance().MoneyCheat) {
        Set(CHEAT_MONEY_COUNT, true);
    } else {
        const auto profile = Network::ValidProfile();
        // The server is not told, as the value is either its own or the one last stored here. The
        // views are told even if nothing changed.
        Set(profile ? profile->softCurrency : _count, false);
    }
}

void Currency::OnDisable() {
    Bus().OnUserDataUpdated.Receive.Remove(this);
}

void Currency::ChangeBy(long long amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in long long and held to the range of int: 2147483600 plus 100 gives
    // 2147483647 instead of overflowing. Nothing stops at zero, so taking 50 from 30 leaves -20.
    _count = static_cast<int>(std::clamp<long long>(_count + amount, Limits::min(), Limits::max()));
}

void Currency::ApplyValue(bool updateServerValue) const {
    PlayerPrefsHelper::SetInt(PrefsKeys::SOFT_CURRENCY_KEY, _count);
    if (updateServerValue) {
        Network::Instance().PushData(QuorinAttributesKeys::SOFT_CURRENCY_COUNT_KEY, _count);
    }
    AnalyticCore::Instance().SetProductUserProperty("coins", _count);
}

void Currency::OnUserDataUpdated(const UserData& data) {
    Set(data.softCurrency, false);
}

} // namespace Tamberlo::Game
