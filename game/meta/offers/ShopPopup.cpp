/*
 * Presents two products side by side, the full-price offer and the removal of ads, with an
 * optional button to restore purchases. Start reads the prices from the purchase service and
 * connects the buttons, whose handlers do no more than start a request there. The result comes
 * back over the message bus.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/offers/OfferTexts.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/purchases/IAPIds.h"
#include "game/services/purchases/IAPService.h"

namespace Tamberlo::Game {

namespace {

/// The lobby's shop: the offer at its full price, and the removal of ads.
class ShopPopup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("popup", _popup)("offerButton", _offerButton)("noAdsButton", _noAdsButton)("contents", _contents);
        fields("offerPriceText", _offerPriceText)("noAdsPriceText", _noAdsPriceText);
        fields("restorePurchasesButton", _restorePurchasesButton);
        // Set from the scene data. It defaults to false, so the restore button stays hidden unless
        // the scene asks for it.
        fields("isRestorePurchaseAvailable", _isRestorePurchaseAvailable);
    }

    void Start() override {
        _offerPriceText->SetText(IAPService::Instance().GetPrice(IAPIds::FULL_PRICE_OFFER_SKU));
        // This may be the price of the subscription or of the one-time product, depending on the
        // flags.
        _noAdsPriceText->SetText(OfferTexts::NoAdsPrice());
        _contents.Fill();

        _offerButton->SetAction(this, &OnOfferButtonPressed);
        _noAdsButton->SetAction(this, &OnNoAdsButtonPressed);
        _restorePurchasesButton->SetAction(this, &OnRestorePurchasesButtonPressed);
        _restorePurchasesButton->Object().SetActive(_isRestorePurchaseAvailable);
        // A purchase of the offer closes the popup. The removal of ads has no such listener here,
        // so it leaves the popup open.
        Bus().OnOfferPurchased.Receive.Add(this, [this](const std::string&) { _popup->Hide(); });
        AnalyticCore::Instance().CastWindowShown(WINDOW_NAME);
    }

private:
    static constexpr char WINDOW_NAME[] = "Shop";

    static void OnOfferButtonPressed() { IAPService::Instance().BuyProduct(IAPIds::FULL_PRICE_OFFER_SKU, WINDOW_NAME); }
    // The place given here is "ShopPopup", not WINDOW_NAME, so the two purchases of this popup
    // carry different names.
    static void OnNoAdsButtonPressed() { IAPService::Instance().BuyNoAds("ShopPopup"); }
    static void OnRestorePurchasesButtonPressed() { IAPService::Instance().RestorePurchases(); }

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Button> _offerButton;
    Engine::Ref<Engine::Button> _noAdsButton;
    Engine::Ref<Engine::Button> _restorePurchasesButton;
    Engine::Ref<Engine::Text> _offerPriceText;
    Engine::Ref<Engine::Text> _noAdsPriceText;
    OfferTexts _contents;
    bool _isRestorePurchaseAvailable = false;
};

} // namespace

ENGINE_COMPONENT(ShopPopup);

} // namespace Tamberlo::Game
