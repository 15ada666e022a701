/*
 * Wires the lobby's side buttons to their actions and shows or hides them by the flags and the
 * feature controllers. Start sets the actions, brings everything up to date once and then
 * subscribes, so later changes come in by message. The messages are mere signals: the handlers ask
 * the flags and controllers again instead of reading a payload. OnDataFetched refreshes the whole
 * set, since it does not tell which feature is affected.
 */
#include "game/meta/lobby/LobbyButtons.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Popup.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/daily/DailyController.h"
#include "game/meta/offers/OfferController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LobbyButtons);

namespace {

constexpr char DAILY_POPUP_NAME[] = "PopupDailyReward";
constexpr char OFFER_POPUP_NAME[] = "PopupShop";
constexpr char PREMIUM_STORY_POPUP_NAME[] = "PopupStory";

} // namespace

void LobbyButtons::Describe(Engine::Fields& fields) {
    fields.Required("mediationDebug", _mediationDebug).Required("noConsumeTest", _noConsumeTest);
    fields.Required("removeAdBt", _removeAdBt).Required("offerButton", _offerButton);
    fields.Required("dailyButton", _dailyButton).Required("dailyNotifier", _dailyNotifier);
    fields.Required("premiumStoryButton", _premiumStoryButton);
}

void LobbyButtons::Start() {
    _mediationDebug->SetAction(this, AdController::ShowDebugView);
    // A press writes 1, and this class never sets it back.
    _noConsumeTest->SetAction(this, [] { Engine::Prefs::SetInt(PrefsKeys::CONSUMABLE_TEST_KEY, 1); });
    _dailyButton->SetAction(this, [] { Engine::Popup::Show(DAILY_POPUP_NAME); });
    _offerButton->SetAction(this, [] { Engine::Popup::Show(OFFER_POPUP_NAME); });
    _premiumStoryButton->SetAction(this, [] { Engine::Popup::Show(PREMIUM_STORY_POPUP_NAME); });
    UpdateAll();
    Subscribe();
}

void LobbyButtons::Subscribe() {
    MainMessageBus& bus = Bus();
    // The generic parameter lets one handler fit three messages that carry a value. The value is
    // ignored, as the buttons are worked out from the current state.
    const auto onPurchase = [this](const auto& /*cause*/) { UpdatePurchaseButtons(); };
    bus.OnPayerValueChanged.Receive.Add(this, onPurchase);
    bus.OnOfferPurchased.Receive.Add(this, onPurchase);
    bus.OnNoAdsPurchased.Receive.Add(this, onPurchase);
    bus.OnPremiumStoryDataUpdated.Receive.Add(this, &LobbyButtons::UpdatePremiumButton);
    // These three carry no value, so they share the type Message<> and can be subscribed in one
    // loop.
    for (Message<>* message : {&bus.OnDailyReady, &bus.OnDailyTaken, &bus.OnDailyDataUpdated}) {
        message->Receive.Add(this, &LobbyButtons::UpdateDailyButton);
    }
    EventController::AddListener<EventMessage::OnDataFetched>(this, &LobbyButtons::UpdateAll);
}

void LobbyButtons::UpdateAll() {
    UpdateDebugButtons();
    UpdatePurchaseButtons();
    UpdateDailyButton();
    UpdatePremiumButton();
}

void LobbyButtons::UpdateDebugButtons() {
    _mediationDebug->Object().SetActive(Flags().InTestMode);
    _noConsumeTest->Object().SetActive(Flags().InTestMode);
}

void LobbyButtons::UpdatePurchaseButtons() {
    // With the secret collection on, that is where freedom from ads is sold.
    _removeAdBt->SetActive(!PlayerPrefsHelper::IsPayer() && !Flags().AbSpecial);
    // OfferController alone decides here; being a payer does not by itself hide this button.
    _offerButton->Object().SetActive(OfferController::IsOfferAllowed());
}

void LobbyButtons::UpdateDailyButton() {
    const DailyController& daily = DailyController::Instance();
    _dailyButton->Object().SetActive(daily.IsDailyAllowed());
    // Allowed and ready are asked separately, so the button can stay visible while its notifier is
    // off.
    _dailyNotifier->SetActive(daily.IsDailyReady());
}

void LobbyButtons::UpdatePremiumButton() {
    _premiumStoryButton->Object().SetActive(PremiumStoryController::Instance().IsPremiumStoryAllowed());
}

} // namespace Tamberlo::Game
