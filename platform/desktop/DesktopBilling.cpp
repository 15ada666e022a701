#include "platform/desktop/DesktopBilling.h"

#include "engine/core/Crypto.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {
namespace {

using Engine::Json;
namespace Crypto = Engine::Crypto;

std::int64_t DaysSetting(std::string_view key) {
    return std::chrono::seconds(std::chrono::days(Engine::Settings::GetInt(key))).count();
}

} // namespace

bool DesktopBilling::Purchase::HasLapsed() const {
    return expiry != 0 && Engine::Time::UnixSeconds() >= expiry;
}

DesktopBilling::DesktopBilling() {
    _file.Load([this](const Json& state) {
        for (const Json& entry : state.at("purchases")) {
            _ledger.push_back({entry.at("productId"), entry.at("orderId"), entry.at("token"), entry.at("accountId"),
                               entry.at("profileId"), entry.at("time"), entry.at("trialEnd"), entry.at("expiry"),
                               entry.at("confirmed")});
        }
    });
}

bool DesktopBilling::SaveLedger() const {
    Json purchases = Json::array();
    for (const Purchase& purchase : _ledger) {
        purchases.push_back({{"productId", purchase.productId},
                             {"orderId", purchase.orderId},
                             {"token", purchase.token},
                             {"accountId", purchase.accountId},
                             {"profileId", purchase.profileId},
                             {"time", purchase.time},
                             {"trialEnd", purchase.trialEnd},
                             {"expiry", purchase.expiry},
                             {"confirmed", purchase.confirmed}});
    }
    return _file.Save({{"purchases", purchases}});
}

Engine::Task<> DesktopBilling::InitializeServices(std::string) {
    if (co_await Answer("store.services") != Outcome::Ok) {
        throw std::runtime_error("The store's services are unavailable");
    }
}

void DesktopBilling::Initialize(std::vector<ProductDefinition> products) {
    _connecting.Stop();
    _connecting = Run(Connect(std::move(products)));
}

void DesktopBilling::SetObfuscatedIds(const std::string& accountId, const std::string& profileId) {
    _accountId = accountId;
    _profileId = profileId;
}

void DesktopBilling::InitiatePurchase(const std::string& productId) {
    // A second tap that beats the sheet to the screen is the same purchase.
    if (!_selling.IsRunning()) {
        _selling = Run(Sell(productId));
    }
}

void DesktopBilling::ConfirmPendingPurchase(const std::string& productId) {
    Product* product = FindProduct(productId);
    if (!product) {
        return;
    }
    if (product->definition.type == ProductType::Consumable) {
        std::erase_if(_ledger, [&](const Purchase& purchase) { return purchase.productId == productId; });
    }
    for (Purchase& purchase : _ledger) {
        purchase.confirmed |= purchase.productId == productId;
    }
    SaveLedger();
    *product = Describe(product->definition);
}

std::vector<ReceiptEntry> DesktopBilling::ReadReceipt(const Product& product) const {
    if (const Purchase* purchase = FindPurchase(product.definition.id)) {
        return {{purchase->orderId, purchase->token, std::chrono::sys_seconds(std::chrono::seconds(purchase->time))}};
    }
    return {};
}

std::optional<SubscriptionInfo> DesktopBilling::ReadSubscription(const Product& product, const std::string&) const {
    const Purchase* purchase = FindPurchase(product.definition.id);
    if (!purchase || product.definition.type != ProductType::Subscription) {
        return std::nullopt;
    }
    return SubscriptionInfo{.subscribed = !purchase->HasLapsed(),
                            .expired = purchase->HasLapsed(),
                            .freeTrial = Engine::Time::UnixSeconds() < purchase->trialEnd};
}

Engine::Task<> DesktopBilling::Connect(std::vector<ProductDefinition> definitions) {
    if (co_await Answer("store.start") != Outcome::Ok) {
        InitializeFailed.RaiseGuarded("The store is unavailable");
        co_return;
    }
    _products.clear();
    for (const ProductDefinition& definition : definitions) {
        _products.push_back(Describe(definition));
    }
    Initialized.RaiseGuarded();
    for (const ProductDefinition& definition : definitions) {
        const Purchase* purchase = FindPurchase(definition.id);
        if (purchase && !purchase->confirmed && !purchase->HasLapsed()) {
            PurchaseDelivered.RaiseGuarded(Describe(definition));
        }
    }
}

Engine::Task<> DesktopBilling::Sell(std::string productId) {
    const Product* listed = FindProduct(productId);
    const Product product = listed ? *listed : Product{.definition = {.id = productId}};
    if (const auto refusal = co_await Offer(product)) {
        PurchaseFailed.RaiseGuarded(product, *refusal);
    } else if (!Record(product.definition)) {
        PurchaseFailed.RaiseGuarded(product, "Unknown");
    } else {
        *FindProduct(productId) = Describe(product.definition);
        co_await Answer("store.delivery");
        PurchaseDelivered.RaiseGuarded(Describe(product.definition));
    }
}

Engine::Task<std::optional<std::string>> DesktopBilling::Offer(Product product) {
    const Outcome outcome = co_await Answer("store.purchase");
    if (outcome != Outcome::Ok) {
        co_return outcome == Outcome::Cancel ? "UserCancelled" : "PaymentDeclined";
    }
    if (!product.availableToPurchase) {
        co_return "ProductUnavailable";
    }
    if (const Purchase* owned = FindPurchase(product.definition.id); owned && !owned->HasLapsed()) {
        co_return "DuplicateTransaction";
    }
    Sheet sheet("SheetPurchase");
    sheet.FreezeGame();
    sheet.SetText("Price", product.localizedPriceString);
    // The sheet holds the store's listing: a translated title, named by its id, for each product it knows.
    const std::string& id = product.definition.storeSpecificId;
    sheet.SetText("Unlisted", id);
    sheet.SetActive(sheet.Find(id) ? id : "Unlisted", true);
    if (co_await sheet.Choice() != "Buy") {
        co_return "UserCancelled";
    }
    co_return std::nullopt;
}

bool DesktopBilling::Record(const ProductDefinition& definition) {
    Purchase purchase{.productId = definition.id,
                      .orderId = "TEST." + Crypto::ToHex(Crypto::RandomBytes(8)),
                      .token = Crypto::ToHex(Crypto::RandomBytes(24)),
                      .accountId = _accountId,
                      .profileId = _profileId,
                      .time = Engine::Time::UnixSeconds()};
    if (definition.type == ProductType::Subscription) {
        purchase.trialEnd = FindPurchase(definition.id) ? 0 : purchase.time + DaysSetting("desktop.store.trialDays");
        purchase.expiry = purchase.time + DaysSetting("desktop.store.subscriptionDays");
    }
    _ledger.push_back(std::move(purchase));
    const bool saved = SaveLedger();
    if (!saved) {
        _ledger.pop_back();
    }
    return saved;
}

Product DesktopBilling::Describe(const ProductDefinition& definition) const {
    // The store's own price list, as a real store's listing has; the game's price stands in for a product not on it.
    const double price =
        Engine::Settings::GetDouble("desktop.store.prices." + definition.storeSpecificId, definition.priceUsd);
    Product product{definition, true, price, "USD", fmt::format("${:.2f}", price)};
    if (const Purchase* purchase = FindPurchase(definition.id)) {
        const std::string order = Engine::ToText({{"orderId", purchase->orderId},
                                                  {"packageName", Engine::AppInfo::Get().identifier},
                                                  {"productId", definition.storeSpecificId},
                                                  {"purchaseTime", purchase->time * 1000},
                                                  {"purchaseToken", purchase->token},
                                                  {"obfuscatedAccountId", purchase->accountId},
                                                  {"obfuscatedProfileId", purchase->profileId}});
        const Json payload{{"json", order}, {"signature", Crypto::ToBase64(Crypto::Sha256(order))}};
        product.transactionId = purchase->orderId;
        product.receipt = Engine::ToText(
            {{"Store", "GooglePlay"}, {"TransactionID", purchase->orderId}, {"Payload", Engine::ToText(payload)}});
    }
    return product;
}

const DesktopBilling::Purchase* DesktopBilling::FindPurchase(const std::string& productId) const {
    const auto latest = std::ranges::find(_ledger.rbegin(), _ledger.rend(), productId, &Purchase::productId);
    return latest == _ledger.rend() ? nullptr : &*latest;
}

Product* DesktopBilling::FindProduct(const std::string& productId) {
    const auto found = std::ranges::find(_products, productId, [](const Product& each) { return each.definition.id; });
    return found == _products.end() ? nullptr : &*found;
}

} // namespace Platform
