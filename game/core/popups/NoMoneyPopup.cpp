/*
 * Pays 200 coins when the rewarded video ends as earned and then closes the popup; otherwise
 * nothing is paid and the popup is left as it is. The time scale is restored when `HideFinished`
 * is raised.
 */
#include "game/core/popups/NoMoneyPopup.h"

#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/meta/catalogue/Market.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(NoMoneyPopup);

namespace {

constexpr int VideoReward = 200;

// Labels the reward by where the player is: a level whose time has begun comes first, then the
// market type decides.
const char* RewardLocation() {
    if (GameState::LevelTime() > 0) {
        return "MenuLevelNotEnough";
    }
    return Market::GetMarketType() == MarketType::ROOM ? "MenuRoomNotEnough" : "MenuSkinsNotEnough";
}

} // namespace

void NoMoneyPopup::Start() {
    _adButton->SetAction(this, &NoMoneyPopup::OfferVideo);
    GetPopup().HideFinished.Add(this, [] { GameState::RestoreTimeScale(); });
}

void NoMoneyPopup::OfferVideo() {
    // The coins are due even if the popup has gone by the end of the video.
    AdController::ShowRewardedVideo("NotEnoughCoins", [popup = Engine::Ref(&GetPopup())](bool earned) {
        if (!earned) {
            return;
        }
        Engine::Log::Info("[NoMoneyPopup] OnRewardedAdComplete");
        Currency::Instance().Add(VideoReward, RewardLocation());
        if (popup) {
            popup->HideAtOnce();
        }
    });
}

} // namespace Tamberlo::Game
