/*
 * Shows the discounted offer beside its full price and reports back when it is done. Start fills
 * in the texts and connects the buttons and the purchase messages, each of which ends in Hide
 * except the buy button. That button merely starts the purchase, and the popup waits for the
 * message that it went through.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/offers/OfferTexts.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/purchases/IAPIds.h"
#include "game/services/purchases/IAPService.h"

namespace Tamberlo::Game {

namespace {

/// Sells the offer at its reduced price, at the end of a level. The level flow waits for it to close.
class OfferPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("popup", _popup)("offerButton", _offerButton)("closeButton", _closeButton)("contents", _contents);
        fields("noteText", _noteText)("oldPriceText", _oldPriceText)("newPriceText", _newPriceText);
    }

    void Start() override {
        // The full-price product is read for comparison, in the note and as the old price; the
        // button buys the discounted one.
        const std::string fullPrice = IAPService::Instance().GetPrice(IAPIds::FULL_PRICE_OFFER_SKU);
        _noteText->SetText(LocalizationController::GetString("OFFER_NOTE", fullPrice));
        _oldPriceText->SetText(fullPrice);
        _newPriceText->SetText(IAPService::Instance().GetPrice(IAPIds::DISCOUNTED_OFFER_SKU));
        _contents.Fill();

        _offerButton->SetAction(this, &OnOfferButtonPressed);
        _closeButton->SetAction(this, [this] { Hide(false); });
        // The flag tells the listeners whether the offer was bought. Closing by hand and buying
        // the removal of ads both count as no.
        Bus().OnOfferPurchased.Receive.Add(this, [this](const std::string&) { Hide(true); });
        Bus().OnNoAdsPurchased.Receive.Add(this, [this](const std::string&) { Hide(false); });
        AnalyticCore::Instance().CastWindowShown(WINDOW_NAME);
    }

private:
    // Names the popup both in the window report and as the place of purchase.
    static constexpr char WINDOW_NAME[] = "Offer";

    static void OnOfferButtonPressed() { IAPService::Instance().BuyProduct(IAPIds::DISCOUNTED_OFFER_SKU, WINDOW_NAME); }

    // The first call decides what is sent. A purchase message that arrives while the popup is
    // already hiding after a tap on close changes nothing.
    void Hide(bool isAfterOfferPurchase) {
        // A second message would move the level flow on twice.
        if (!_popup->IsHiding()) {
            _popup->Hide();
            Bus().OnOfferPopupClosed.Send(isAfterOfferPurchase);
        }
    }

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Button> _offerButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Text> _noteText;
    Engine::Ref<Engine::Text> _oldPriceText;
    Engine::Ref<Engine::Text> _newPriceText;
    OfferTexts _contents;
};

} // namespace

ENGINE_COMPONENT(OfferPopup);

} // namespace Tamberlo::Game
