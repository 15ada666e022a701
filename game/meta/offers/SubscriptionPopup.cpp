/*
 * Shows the subscription's price, starts its purchase and opens the two legal pages. Start reports
 * the display, fills in the price and connects the buttons. The popup closes on the message that
 * ads have been removed, not on the tap.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/core/Links.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/purchases/IAPIds.h"
#include "game/services/purchases/IAPService.h"

namespace Tamberlo::Game {

namespace {

/// Sells the subscription that removes ads.
class SubscriptionPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("popup", _popup)("priceText", _priceText)("subscribeButton", _subscribeButton);
        fields("policyButton", _policyButton)("tacButton", _tacButton);
    }

    void Start() override {
        AnalyticCore::Instance().TryTrackSubscriptionFirstWindowDisplayButton();
        // The price comes from the purchase service and is placed into a localized sentence, so
        // the translation decides where it stands.
        const std::string price = IAPService::Instance().GetPrice(IAPIds::ADS_SUBSCRIPTION);
        _priceText->SetText(LocalizationController::GetString("POPUP_SUBSCRIBE_PRICE", price));

        _subscribeButton->SetAction(this, &BuySubscription);
        _policyButton->SetAction(this, &OnPolicyClick);
        _tacButton->SetAction(this, &OnTacClick);
        // A purchase that is cancelled or fails sends no such message from here, and the popup
        // stays open for another try.
        Bus().OnNoAdsPurchased.Receive.Add(this, [this](const std::string&) { _popup->Hide(); });
    }

private:
    static void OnPolicyClick() { OpenLink(Link::PrivacyPolicy); }
    static void OnTacClick() { OpenLink(Link::Terms); }

    static void BuySubscription() {
        // Reported before the purchase begins, so it records the tap whatever comes of it.
        AnalyticCore::Instance().TryTrackSubscriptionFirstActivateButton();
        IAPService::Instance().BuyProduct(IAPIds::ADS_SUBSCRIPTION, "SubscriptionPopup");
    }

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Button> _subscribeButton;
    Engine::Ref<Engine::Button> _policyButton;
    Engine::Ref<Engine::Button> _tacButton;
};

} // namespace

ENGINE_COMPONENT(SubscriptionPopup);

} // namespace Tamberlo::Game
