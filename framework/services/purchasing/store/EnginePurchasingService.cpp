/*
 * Connects the billing SDK's events to the purchase processor. Initialize turns the catalogue into
 * store definitions and InitializeStore hands them over; the store answers with OnInitialized,
 * which reads the active subscriptions from the product receipts and only then reports the service
 * as initialized. BuyProduct merely starts a purchase, and its outcome arrives through
 * ProcessPurchase or OnPurchaseFailed. _storeAnswered opens product lookup and blocks another
 * Initialize, while _initialized is what callers wait for and is withdrawn again by
 * OnInitializeFailed.
 */
#include "framework/services/purchasing/store/EnginePurchasingService.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/services/runtime/ValueText.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {
namespace {

void Log(std::string_view message) {
    Engine::Log::Info("[EnginePurchasingService] {}", message);
}

bool IsSubscription(const Platform::Product& product) {
    return product.definition.type == Platform::ProductType::Subscription;
}

} // namespace

EnginePurchasingService::EnginePurchasingService(std::unique_ptr<IEnginePurchasingPlatform> platformService,
                                                 IPurchaseProcessor& purchaseProcessor)
    : _billing(Platform::Sdk<Platform::IBillingSdk>()),
      _platformService(std::move(platformService)),
      _purchaseProcessor(purchaseProcessor) {
    _billing.Initialized.Add(this, &EnginePurchasingService::OnInitialized);
    _billing.InitializeFailed.Add(this, &EnginePurchasingService::OnInitializeFailed);
    _billing.PurchaseDelivered.Add(this, &EnginePurchasingService::ProcessPurchase);
    _billing.PurchaseFailed.Add(this, &EnginePurchasingService::OnPurchaseFailed);
}

void EnginePurchasingService::Initialize(const std::vector<StoreItemDefinition>& products) {
    if (_storeAnswered) {
        return;
    }
    std::vector<Platform::ProductDefinition> definitions;
    for (const StoreProductDefinition& product : PurchasableProducts(products)) {
        definitions.push_back({product.Id, product.StoreSpecificId, product.ConsumptionType, product.PriceUsd});
        // Kept by the game's id so that GetProductMetadata can fall back to the catalogue price.
        _productDefinitions[product.Id] = product;
    }
    Run(InitializeStore(std::move(definitions)));
}

bool EnginePurchasingService::IsProductAvailable(const std::string& productId) const {
    const Platform::Product* product = FindProduct(productId);
    return product && product->availableToPurchase;
}

std::optional<StoreProductMetadata> EnginePurchasingService::GetProductMetadata(const std::string& productId) const {
    const Platform::Product* product = FindProduct(productId);
    if (!product) {
        return std::nullopt;
    }
    // A price of zero or less counts as none from the store: a product listed at 4.99 then shows
    // "$4.99", since the empty text below makes StoreProductMetadata build one.
    if (product->localizedPrice > 0) {
        return StoreProductMetadata(product->localizedPrice, product->isoCurrencyCode, product->localizedPriceString);
    }
    if (const auto definition = _productDefinitions.find(productId); definition != _productDefinitions.end()) {
        return StoreProductMetadata(definition->second.PriceUsd, "USD", "");
    }
    return std::nullopt;
}

bool EnginePurchasingService::CheckSubscriptionActive(const std::string& productId) const {
    return _activeSubscriptions.contains(productId);
}

bool EnginePurchasingService::BuyProduct(const std::string& productId, const std::string&) {
    if (!IsProductAvailable(productId)) {
        return false;
    }
    // Done before the purchase starts, so that the ids are in place when the store receives it.
    _platformService->RefreshObfuscatedProfileId();
    _billing.InitiatePurchase(productId);
    return true;
}

Engine::Task<> EnginePurchasingService::InitializeStore(std::vector<Platform::ProductDefinition> definitions) {
    // A failure here is logged and the store is initialized all the same; the flag stays false, so
    // another run tries the services again.
    if (!_gamingServicesInitialized) {
        try {
            co_await _billing.InitializeServices("production");
            _gamingServicesInitialized = true;
        } catch (const std::exception& error) {
            Engine::Log::Error("[EnginePurchasingService] An error occurred during services initialization: {}",
                               error.what());
        }
    }
    // Configure runs before Initialize, so the platform part is set up by the time OnInitialized
    // calls it.
    _platformService->Configure(_billing);
    _billing.Initialize(std::move(definitions));
}

void EnginePurchasingService::OnInitialized() {
    Log("OnInitialized");
    _storeAnswered = true;
    _platformService->OnStoreInitialized();
    RestorePurchases();
    for (const Platform::Product& product : _billing.Products()) {
        if (!product.availableToPurchase || !IsSubscription(product)) {
            continue;
        }
        Log("The product is a subscription - " + product.definition.storeSpecificId);
        if (CheckIfProductIsAvailableForSubscriptionManager(product.receipt)) {
            TryAddSubscriptionInfo(product);
        } else {
            // A subscription whose receipt is missing or rejected loses its active state.
            _activeSubscriptions.erase(product.definition.id);
        }
    }
    // Set last, so that whoever waits for Initialized finds the active subscriptions already read.
    _initialized = true;
}

void EnginePurchasingService::OnInitializeFailed(const std::string& message) {
    Log("OnStoreDisconnected: " + message);
    _initialized = false;
}

void EnginePurchasingService::ProcessPurchase(const Platform::Product& product) {
    const std::string productId = product.definition.id;
    Log(fmt::format("ProcessPurchase: '{}'", productId));
    // Stays empty for a subscription that was already active, which tells TrackPurchase not to
    // report it as a new purchase.
    std::optional<PurchaseAnalyticsProperties> properties;
    if (!IsSubscription(product) || AcceptSubscription(product)) {
        properties = _platformService->ProcessReceipt(product, _billing.ReadReceipt(product));
    } else {
        Log("OLD PURCHASE - Not tracking");
    }
    Log(fmt::format("ProcessPurchase: PASS. Product: '{}'", productId));
    // The grant and the paid flag are written during these two calls, so both must finish before
    // the save below.
    _purchaseProcessor.ProcessPurchaseSucceeded(productId);
    _purchaseProcessor.TrackPurchase(std::move(properties));
    // Until what was granted is on the disk, the store must keep the purchase for the next start.
    if (Engine::Prefs::Save()) {
        _billing.ConfirmPendingPurchase(productId);
    }
}

void EnginePurchasingService::OnPurchaseFailed(const Platform::Product& product, const std::string& reason) {
    _purchaseProcessor.ProcessPurchaseFailed(product.definition.id, reason);
}

// Finds nothing until the store has answered, so until then no product is available, has metadata
// or can be bought.
const Platform::Product* EnginePurchasingService::FindProduct(const std::string& productId) const {
    for (const Platform::Product& product : _billing.Products()) {
        if (_storeAnswered && product.definition.id == productId) {
            return &product;
        }
    }
    return nullptr;
}

bool EnginePurchasingService::CheckIfProductIsAvailableForSubscriptionManager(const std::string& receipt) const {
    if (receipt.empty()) {
        return false;
    }
    // Parsing without exceptions turns bad text into a discarded value, which is not an object and
    // so ends in the check below.
    const auto wrapper = Engine::Json::parse(receipt, nullptr, false);
    if (!wrapper.is_object()) {
        Log("Failed to parse receipt json");
        return false;
    }
    if (!wrapper.contains("Store") || !wrapper.contains("Payload")) {
        Log("The product receipt does not contain enough information");
        return false;
    }
    return !wrapper["Payload"].is_null() && _platformService->CheckIfProductIsAvailableForSubscriptionManager(
                                                ValueText(wrapper["Store"]), ValueText(wrapper["Payload"]));
}

std::optional<Platform::SubscriptionInfo>
EnginePurchasingService::TryAddSubscriptionInfo(const Platform::Product& product) {
    auto introductoryPrices = _platformService->GetIntroductoryPriceDictionary();
    // The dictionary is a local copy, so for a product without an introductory price operator[]
    // merely adds a default entry to it and passes that on.
    const auto info = _billing.ReadSubscription(product, introductoryPrices[product.definition.storeSpecificId]);
    if (info && info->subscribed && info->expired != true) {
        _activeSubscriptions.insert(product.definition.id);
        Log("   SUBSCRIPTION ACTIVE - " + product.definition.id);
    } else if (info) {
        Log("Subscription not active - " + product.definition.id);
    }
    return info;
}

// When TryAddSubscriptionInfo marks the subscription active, a repeated delivery stops at the
// first check, so neither its trial nor its purchase is reported twice. An empty receipt marks
// nothing and reports no trial, but the delivery still counts as new.
bool EnginePurchasingService::AcceptSubscription(const Platform::Product& product) {
    if (CheckSubscriptionActive(product.definition.id)) {
        return false;
    }
    const auto info = product.receipt.empty() ? std::nullopt : TryAddSubscriptionInfo(product);
    if (info && info->freeTrial) {
        _purchaseProcessor.ProcessNewSubscriptionFreeTrial(product.definition.id);
    }
    return true;
}

} // namespace Corvane::Framework
