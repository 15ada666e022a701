/*
 * Runs the game's purchases from the first request for the service to the delivery of what was
 * bought. The first `Instance` call adds the listeners, reads the test setting and starts a
 * coroutine that builds the store service once the visual items are ready. Until then prices come
 * from the built-in table and purchases do nothing. A successful purchase comes back as an event,
 * is checked against the stored flags, and is then delivered and announced on the bus. An active
 * subscription is applied again at each start.
 */
#include "game/services/purchases/IAPService.h"

#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Popup.h"
#include "framework/services/ads/IAdService.h"
#include "framework/services/purchasing/PurchasingService.h"
#include "framework/services/runtime/Events.h"
#include "game/core/DebugLog.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"
#include "game/services/profile/Server.h"
#include "game/services/profile/UserDataMerger.h"
#include "game/services/purchases/PurchasingServiceBuilder.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Tamberlo::Game {

namespace Framework = Corvane::Framework;

namespace {

constexpr char PRODUCT_PURCHASED_POSTFIX[] = "_purchased";

// The id "lomberry2_offer0" gives the key "lomberry2_offer0_purchased". Changing the postfix would
// make the game forget the purchases it has recorded.
std::string PurchasedKey(std::string_view sku) {
    return std::string(sku) + PRODUCT_PURCHASED_POSTFIX;
}

bool IsPurchased(std::string_view sku) {
    return Engine::Prefs::GetInt(PurchasedKey(sku)) == 1;
}

void LogPurchaseFlags() {
    DebugLog("[IAPService] UpdatePurchaseFlags");
    for (const auto& [sku, price] : IAPIds::UsdPrices) {
        DebugLog("[IAPService] UpdatePurchaseFlags. {} is purchased {}", sku, IsPurchased(sku));
    }
}

// The flags decide which way of removing ads is on offer: an empty id means the single purchase,
// any other the subscription.
bool IsSubscriptionSold() {
    return !Flags().AdRemoveAdsBySubscription.empty();
}

/// Null for a product that the game does not sell at present.
const Message<std::string>* AnnouncementOf(std::string_view sku) {
    if (sku == IAPIds::DISABLE_ADS_SKU || (sku == IAPIds::ADS_SUBSCRIPTION && IsSubscriptionSold())) {
        return &Bus().OnNoAdsPurchased;
    }
    if (sku == IAPIds::FULL_PRICE_OFFER_SKU || sku == IAPIds::DISCOUNTED_OFFER_SKU) {
        return &Bus().OnOfferPurchased;
    }
    return nullptr;
}

void Deliver(const std::string& sku) {
    // These steps run for every product, even one that `AnnouncementOf` does not know.
    PlayerPrefsHelper::SetPayer(true);
    AdController::DisableAds();
    // The mark is set before the announcement, so coins that a receiver grants are already covered
    // if the profile is merged before the server has them.
    UserDataMerger::KeepBalanceUntilSynced();
    Network::Instance().PushData(QuorinAttributesKeys::HAS_PAID_KEY, true);
    AnalyticCore::Instance().SetUserProperty("purchases", 1);
    if (const Message<std::string>* announcement = AnnouncementOf(sku)) {
        // One receiver's failure must neither withhold the others' grants nor have them repeated.
        announcement->Receive.RaiseGuarded("");
        DebugLog("[IAPService] SetProductPurchasedFlag {} {}", sku, true);
        // Recorded only after the announcement, and only for a product that has one. A product
        // without one stays unrecorded, so a later event for it is handled again.
        Engine::Prefs::SetInt(PurchasedKey(sku), 1);
    }
}

} // namespace

IAPService& IAPService::Instance() {
    IAPService& service = Engine::Global<IAPService>();
    // Not in the constructor: those who hear of a cleared payer flag may come back here.
    if (!std::exchange(service._initialized, true)) {
        // The flag is already set at this point, so a call that comes back in during the set-up
        // gets the service and does not start it twice.
        service.Initialize();
    }
    return service;
}

IAPService::IAPService() = default;
IAPService::~IAPService() = default;

// False also means that the store has not started or that no subscription is sold, so it does not
// prove that one has ended.
bool IAPService::IsSubscribeActive() const {
    if (!_iapService) {
        DebugLog("[IAPService] IAPService is null will return false");
    }
    if (!_iapService || !IsSubscriptionSold()) {
        return false;
    }
    const bool active = _iapService->CheckSubscriptionActive(Flags().AdRemoveAdsBySubscription);
    DebugLog("[IAPManager] IsSubscribeActive: {}", active);
    return active;
}

std::string IAPService::GetPrice(const std::string& sku) const {
    const auto metadata = GetProductMetadata(sku);
    // Without the store's data the table's price is shown, such as "4.99 USD". A product missing
    // from the table makes this throw.
    if (!metadata) {
        return fmt::format("{} USD", IAPIds::GetPrice(sku));
    }
    const double price = metadata->LocalizedPrice;
    // Whole prices lose their decimals and others show two: 5.0 becomes "5" and 4.5 becomes
    // "4.50", each followed by the currency code.
    return fmt::format("{:.{}f} {}", price, price > std::trunc(price) ? 2 : 0, metadata->CurrencyCode);
}

std::string IAPService::GetLocalizedPrice(const std::string& sku) const {
    // Before the store service exists, `GetPrice` has no metadata either and falls back to the
    // table.
    return _iapService ? _iapService->GetLocalizedPrice(sku) : GetPrice(sku);
}

std::optional<Framework::StoreProductMetadata> IAPService::GetProductMetadata(const std::string& sku) const {
    return _iapService ? _iapService->GetProductMetadata(sku) : std::nullopt;
}

void IAPService::BuyProduct(const std::string& sku, const std::string& location) {
    if (!_iapService) {
        return;
    }
    // The ad service may be absent. The interstitial timer is reset now, and asked to reset on the
    // return to the app, whether or not the purchase then starts.
    if (Framework::IAdService* ads = AdController::AdService()) {
        ads->Interstitial().ResetTimer();
        ads->Interstitial().SetResetTimerOnAppUnpaused(true);
    }
    // The trigger is switched off only if the store accepted the request; a refused one leaves it
    // as it was.
    if (_iapService->BuyProduct(sku, location)) {
        AdController::DisableTriggerOnAppUnpaused();
    }
}

void IAPService::BuyNoAds(const std::string& location) {
    if (IsSubscriptionSold()) {
        Engine::Popup::Show("PopupSubscription");
    } else {
        BuyProduct(IAPIds::DISABLE_ADS_SKU, location);
    }
}

void IAPService::RestorePurchases() {
    if (_iapService) {
        _iapService->RestorePurchases();
    }
}

void IAPService::Initialize() {
    using Framework::EventDispatcher;
    // The listeners must be in place before `StartStore` builds the service, or a purchase
    // delivered at once would go unheard.
    EventDispatcher::AddListener<Framework::PurchaseSucceededEvent>(this, &IAPService::OnPurchaseSucceeded);
    EventDispatcher::AddListener<Framework::PurchaseFailedEvent>(
        this, [](const Framework::PurchaseFailedEvent&) { DebugError("[IAPService] OnPurchaseFailed: FAIL"); });
    LogPurchaseFlags();
    // Must come before `StartStore`, which passes the test setting to the builder.
    ReadConsumableTest();
    Run(StartStore());
}

void IAPService::ReadConsumableTest() {
    _consumableTest = Engine::Prefs::GetInt(PrefsKeys::CONSUMABLE_TEST_KEY);
    DebugLog("[IAPService] consumableTest = {}", _consumableTest);
    if (_consumableTest != 1) {
        return;
    }
    const auto logPayer = [] {
        Engine::Log::Info("[IAPService] payer = {}", PlayerPrefsHelper::GetInt(PrefsKeys::PAYER_KEY));
    };
    Engine::Log::Info("[IAPService] Consumable test activated");
    logPayer();
    PlayerPrefsHelper::SetPayer(false);
    logPayer();
    // The stored setting is cleared, so the test lasts for one run. `_consumableTest` keeps its 1
    // until the game ends, which lets products already bought be delivered again.
    Engine::Prefs::SetInt(PrefsKeys::CONSUMABLE_TEST_KEY, 0);
}

Engine::Task<> IAPService::StartStore() {
    // The store may deliver at once what an earlier run has paid for.
    co_await Engine::WaitUntil([] { return VisualItems::Existing() && VisualItems::Existing()->IsInitialized(); });
    PurchasingServiceBuilder builder(Server::Instance(), AnalyticCore::Instance(), AdController::AdService(),
                                     _consumableTest == 1);
    // From here on, prices, purchases and restoring go through the store service.
    _iapService = std::make_unique<Framework::PurchasingService>(builder);

    // Both are needed: the flags name the subscription, and the service must be ready before it
    // can say whether that one is active.
    co_await Engine::WaitUntil([this] { return Flags().IsInitialized && _iapService->Initialized(); });
    DebugLog("[IAPService] IAP Initialized. Check subscribe");
    CheckSubscribeActive();
}

// An inactive subscription changes nothing here: the payer flag and the ads stay as they were.
void IAPService::CheckSubscribeActive() const {
    if (!IsSubscriptionSold()) {
        return;
    }
    if (!IsSubscribeActive()) {
        DebugLog("[IAPService] Subscribe is not active. doesnt enable ads");
        return;
    }
    DebugLog("[IAPService] Subscribe active! disable ads");
    // Unlike `Deliver`, this neither records a purchase nor marks the balance, so it can be
    // repeated at every start.
    PlayerPrefsHelper::SaveTogether([] {
        PlayerPrefsHelper::SetPayer(true);
        AdController::DisableAds();
        Bus().OnNoAdsPurchased.Send("");
    });
}

void IAPService::OnPurchaseSucceeded(const Framework::PurchaseSucceededEvent& purchase) {
    // A product already recorded is ignored, so a repeated event grants nothing twice. The
    // consumable test lifts this, so that the same product can be bought again and again.
    if (IsPurchased(purchase.ProductId) && _consumableTest != 1) {
        DebugLog("[IAPService] ProcessSucceed, but product was purchased before");
        return;
    }
    DebugLog("[IAPService] ProcessSucceed {}", purchase.ProductId);
    // The whole delivery runs inside one `SaveTogether`, so the writes made by the receivers of
    // the announcement belong to the same group as the payer flag and the balance mark.
    PlayerPrefsHelper::SaveTogether([&] { Deliver(purchase.ProductId); });
}

} // namespace Tamberlo::Game
