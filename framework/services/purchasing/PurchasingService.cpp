/*
 * Starts purchases through a platform service and receives their results back as its
 * IPurchaseProcessor. A purchase passes the checks in BuyProduct, which remembers that it was
 * initiated and from where; the platform then calls ProcessPurchaseSucceeded and TrackPurchase, or
 * ProcessPurchaseFailed, and both paths end in EndPurchase, which forgets that state. Deliveries
 * with no initiated purchase, such as restored ones, are announced but neither counted nor tracked
 * as purchases. Subscription questions go to the cache until the store is initialized.
 */
#include "framework/services/purchasing/PurchasingService.h"

#include "engine/core/Waits.h"
#include "framework/services/runtime/Events.h"
#include "framework/services/runtime/SharedPrefs.h"

namespace Corvane::Framework {
namespace {

constexpr auto HasPaidKey = "Analytics.HasPaid";

// The first key with a stored value decides, even when that value is 0, so the current key wins
// over the others; -1 stands for a missing key. If only "payer" is stored, with 1, the result is
// true.
bool ReadHasPaid() {
    // The other keys are those of older versions.
    for (const char* key : {HasPaidKey, "payer", "HasPaid", "Persistent_payer"}) {
        if (const int value = SharedPrefs::GetInt(key, -1); value != -1) {
            return value > 0;
        }
    }
    return false;
}

} // namespace

// The platform service is created first and receives a reference to this object, whose later
// members do not exist yet, so the builder may store the reference but must not call through it.
PurchasingService::PurchasingService(IPurchasingServiceBuilder& builder)
    : _platformService(builder.CreatePurchasingService(*this)),
      _adService(builder.GetAdService()),
      _analyticsTracker(builder.GetAnalyticsTracker()) {
    const std::vector<StoreItemDefinition> items = builder.GetStoreItems();
    for (const StoreProductDefinition& product : PurchasableProducts(items)) {
        _pricesUsd[product.Id] = product.PriceUsd;
    }
    for (const StoreItemDefinition& item : items) {
        if (const auto* subscription = std::get_if<StoreSubscribtionDefinition>(&item)) {
            _subscriptionsCache.RegisterSubscription(subscription->Id);
        }
    }
    // Loaded before the store starts, so that CheckSubscriptionActive has the saved answers to
    // give in the meantime.
    _subscriptionsCache.Load();
    _platformService->Initialize(items);
    Run(RefreshSubscriptionsWhenReady());
}

std::optional<StoreProductMetadata> PurchasingService::GetProductMetadata(const std::string& productId) const {
    return _platformService->GetProductMetadata(productId);
}

std::string PurchasingService::GetLocalizedPrice(const std::string& productId) const {
    const auto metadata = GetProductMetadata(productId);
    return metadata ? metadata->LocalizedPriceString : "NaN";
}

bool PurchasingService::CheckSubscriptionActive(const std::string& productId) const {
    return Initialized() ? _platformService->CheckSubscriptionActive(productId)
                         : _subscriptionsCache.CheckSubscriptionActive(productId);
}

bool PurchasingService::BuyProduct(const std::string& productId, const std::string& location) {
    if (!Initialized()) {
        TrackFailure(productId, location, "Not initialized");
        _logger.Log("BuyProductID FAIL. Not initialized.");
        return false;
    }
    if (!_platformService->IsProductAvailable(productId)) {
        TrackFailure(productId, location, "Not purchasing product");
        _logger.Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return false;
    }
    // Kept for ProcessPurchaseFailed, which is given no location of its own to report.
    _purchaseLocation = location;
    _purchaseInitiated = _platformService->BuyProduct(productId, location);
    if (!_purchaseInitiated) {
        return false;
    }
    if (_adService) {
        _adService->Interstitial().SetResetTimerOnAppUnpaused(true);
    }
    _logger.Log("Purchasing product asynchronously: '{}'", productId);
    return true;
}

bool PurchasingService::HasPaid() const {
    if (!_hasPaid) {
        _hasPaid = ReadHasPaid();
    }
    return *_hasPaid;
}

void PurchasingService::SetHasPaid(bool hasPaid) {
    // An unread _hasPaid is empty and differs from either value, so a call made before any read
    // writes even if the stored value is the same; after that, only a change is written.
    if (std::exchange(_hasPaid, hasPaid) != hasPaid) {
        SharedPrefs::SetInt(HasPaidKey, hasPaid ? 1 : 0);
    }
}

void PurchasingService::ProcessPurchaseSucceeded(const std::string& productId) {
    _subscriptionsCache.Update(*_platformService);
    OnPurchaseSucceeded(productId);
    EventDispatcher::Dispatch(PurchaseSucceededEvent{{}, productId});
}

void PurchasingService::ProcessPurchaseFailed(const std::string& productId, const std::string& reason) {
    OnPurchaseFailed(productId);
    EventDispatcher::Dispatch(PurchaseFailedEvent{});
    // Must come before EndPurchase, which clears the location.
    TrackFailure(productId, _purchaseLocation, reason);
    _logger.Log("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
    EndPurchase();
}

void PurchasingService::ProcessNewSubscriptionFreeTrial(const std::string& productId) {
    const auto price = _pricesUsd.find(productId);
    _analyticsTracker.TrackStartSubscriptionTrial({{}, productId, price == _pricesUsd.end() ? 0 : price->second});
}

void PurchasingService::TrackPurchase(std::optional<PurchaseAnalyticsProperties> properties) {
    if (_purchaseInitiated && properties) {
        const auto price = _pricesUsd.find(properties->ProductId);
        // A price that is already set wins; otherwise the catalogue's is used, so 0 becomes 4.99
        // for a product listed at 4.99.
        if (properties->PriceUsd <= 0 && price != _pricesUsd.end()) {
            properties->PriceUsd = price->second;
        }
        // Must be read before SetHasPaid(true) below, or no purchase would count as the first.
        properties->IsFirstPayment = !HasPaid();
        _analyticsTracker.TrackPurchase(*properties);
    }
    SetHasPaid(true);
    if (_purchaseInitiated) {
        _analyticsTracker.AddPurchasesCount(1);
    }
    EndPurchase();
}

Engine::Task<> PurchasingService::RefreshSubscriptionsWhenReady() {
    co_await Engine::WaitUntil([this] { return Initialized(); });
    _subscriptionsCache.Update(*_platformService);
}

void PurchasingService::TrackFailure(const std::string& productId, const std::string& location,
                                     const std::string& reason) {
    _analyticsTracker.TrackPurchaseFailed({{}, productId, reason, location});
}

void PurchasingService::EndPurchase() {
    _purchaseInitiated = false;
    _purchaseLocation.clear();
}

} // namespace Corvane::Framework
