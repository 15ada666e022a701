/*
 * Declares one struct of typed channels, shared by the game through `Bus()`. A feature adds itself
 * to a channel's `Receive`, and another calls `Send`, which runs the receivers before it returns.
 * The channels keep no last value, so whoever subscribes late has to fetch the current state
 * itself, as `PlayerPrefsHelper::Start` does with the profile.
 */
#pragma once

#include "game/core/LevelEndState.h"
#include "game/core/Message.h"
#include "game/core/UserData.h"

#include <glm/vec3.hpp>

#include <string>

namespace Corvane::Quorin {
// Declared only, which is enough for a message that passes it by reference and spares users of the
// bus the backend's headers.
class UserAttributes;
}

namespace Tamberlo::Game {

struct MarketItem;

/// The game-wide messages, through which features work together without knowing each other.
struct MainMessageBus {
    // Scenes.
    Message<> OnStartSceneEnd;
    Message<> OnLobbySceneLoaded;
    Message<> OnLobbySceneUnLoaded;

    // Choosing and loading a level.
    Message<int /*level*/> OnLevelSelected;
    Message<> OnGameLevelChanged;
    Message<int> OnBundleLoaded;
    Message<> OnCurrentLevelBundleLoadFail;
    Message<> OnReconnectBtClicked;
    Message<> OnReconnectCloseBtClicked;

    // Playing it.
    Message<> OnLevelStarted;
    Message<> OnButtonsShow;
    Message<> OnCorectBtClick;
    Message<> OnWrongBtClick;
    Message<> OnAdBtClick;
    Message<> OnAdVariantUsed;
    Message<bool /*isCorrect*/> OnLevelEventEnd;
    Message<> OnRestartSegmentAdClick;
    Message<> OnRestartSegmentMoneyClick;
    Message<int /*level*/> OnLevelCompleted;

    // Leaving it.
    Message<> OnShowWinPopupMessage;
    Message<> OnWinPopupShown;
    Message<> OnWinPopupHided;
    Message<> OnNextLevelClick;
    Message<bool /*fromWinPopup*/> OnRestartLevelClick;
    Message<> OnExitClick;
    Message<> OnStoryEndClosed;
    Message<LevelEndState> OnLevelUnloaded;

    // Coins and items.
    Message<int /*balance*/> OnCurrencyCountChanged;
    Message<glm::vec3> OnCoinParticlesNeeded;
    Message<int> OnMarketOpened;
    // The item is passed by reference and stays the sender's: a receiver that needs it after the
    // call has to copy it.
    Message<const MarketItem&> OnMarketItemClick;
    Message<int /*itemId*/> OnItemPurchased;
    Message<int /*itemId*/> OnItemEquipped;
    Message<> OnInventoryUpdated;
    Message<> OnPrizePopupClosed;

    // Purchases.
    Message<bool /*isPayer*/> OnPayerValueChanged;
    Message<std::string /*location*/> OnNoAdsPurchased;
    Message<std::string /*location*/> OnOfferPurchased;
    Message<bool /*isAfterOfferPurchase*/> OnOfferPopupClosed;

    // Premium stories.
    Message<> OnPremiumStoryDataUpdated;
    Message<> OnPremiumItemClick;
    Message<int /*storyIndex*/, std::string /*location*/> OnPlayPremiumStoryPressed;
    Message<> OnPremiumStoryOfferPopupClosed;

    // The daily bonus.
    Message<> OnDailyDataUpdated;
    Message<> OnDailyItemPressed;
    Message<> OnTakeDailyPressed;
    Message<> OnDailyTaken;
    Message<> OnDailyReady;

    // The profile.
    Message<> OnLoginSucceed;
    Message<const Corvane::Quorin::UserAttributes&> OnUserAttributesReceived;
    Message<UserData> OnUserDataUpdated;
    Message<> OnUserDataConflict;
    Message<> OnUserDataConflictResolving;
    Message<UserData /*chosen*/> OnUserDataConflictResolved;

    // The social login.
    Message<> OnFBAuthorizationStarted;
    Message<> OnFBAuthorizationFinished;
    Message<> OnFBAuthorizationCancelled;
    Message<> OnFBFinishedPending;
};

MainMessageBus& Bus();

} // namespace Tamberlo::Game
