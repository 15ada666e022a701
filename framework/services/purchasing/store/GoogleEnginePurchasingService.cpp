/*
 * Turns a delivered product and its receipt into analytics properties. The receipt is JSON nested
 * as text: its Payload holds the fields json and signature, and json in turn holds the
 * purchaseToken, so each level is parsed on its own. The product's own data is set first, and a
 * receipt that cannot be read is logged and leaves the remaining fields at their defaults, so
 * ProcessReceipt still returns a record.
 */
#include "framework/services/purchasing/store/GoogleEnginePurchasingService.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Corvane::Framework {
namespace {

using Engine::Json;

// A receipt holds the purchase token and signature. Neither it nor the parser's errors, which quote it, may be logged.
constexpr std::string_view Masked = "***";

// Parsing with exceptions turned off gives a discarded value for bad text, so this one fixed
// message covers broken JSON and valid non-objects such as an array.
Json ParseObject(const std::string& text) {
    Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) {
        throw std::runtime_error("not a JSON object");
    }
    return object;
}

std::string TextOf(const Json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string()) {
        throw std::runtime_error(fmt::format("no text under '{}'", key));
    }
    return *value;
}

// An empty result means there is no payload to read, and ProcessReceipt then skips SetPayload.
std::string ReadPayload(const std::string& receipt) {
    try {
        return TextOf(ParseObject(receipt), "Payload");
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("[EnginePurchasingService] ProcessPurchase - Failed to parse receipt json: {}",
                           error.what());
        Engine::Log::Error("[EnginePurchasingService] product.receipt = {}", Masked);
        return "";
    }
}

void SetPayload(PurchaseAnalyticsProperties& properties, const std::string& payloadText,
                const std::vector<Platform::ReceiptEntry>& entries) {
    try {
        const Json payload = ParseObject(payloadText);
        properties.Receipt = TextOf(payload, "json");
        properties.ReceiptSignature = TextOf(payload, "signature");
        // Relies on SetProduct having filled in TransactionId; without a matching entry the token
        // and date keep their defaults.
        const auto entry = std::ranges::find(entries, properties.TransactionId, &Platform::ReceiptEntry::transactionId);
        if (entry != entries.end()) {
            properties.PurchaseToken = entry->purchaseToken;
            properties.PurchaseDate = entry->purchaseDate;
        }
        // Comes last, so when the inner JSON has no token, the receipt, signature and matched
        // entry are already set and stay.
        properties.RawPurchaseToken = TextOf(ParseObject(properties.Receipt), "purchaseToken");
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("[EnginePurchasingService] ProcessPurchase - Failed to parse receipt payload json: {}",
                           error.what());
        Engine::Log::Error("[EnginePurchasingService] receiptPayload = {}", Masked);
    }
}

void SetProduct(PurchaseAnalyticsProperties& properties, const Platform::Product& product) {
    properties.ProductId = product.definition.id;
    properties.ProductStoreSpecificId = product.definition.storeSpecificId;
    properties.ProductLocalizedPrice = product.localizedPrice;
    properties.ProductLocalizedIsoCurrencyCode = product.isoCurrencyCode;
    properties.ProductLocalizedPriceString = product.localizedPriceString;
    properties.ProductIsSubscription = product.definition.type == Platform::ProductType::Subscription;
    properties.TransactionId = product.transactionId;
}

} // namespace

void GoogleEnginePurchasingService::RefreshObfuscatedProfileId() {
    // An empty id leaves the ids set earlier in place, and nothing is set while there is no
    // billing object.
    if (const std::string id = _profileIdProvider->GetProfileId(); _billing && !id.empty()) {
        _billing->SetObfuscatedIds(id, id);
    }
}

PurchaseAnalyticsProperties
GoogleEnginePurchasingService::ProcessReceipt(const Platform::Product& product,
                                              const std::vector<Platform::ReceiptEntry>& entries) const {
    PurchaseAnalyticsProperties properties;
    SetProduct(properties, product);
    if (const std::string payload = ReadPayload(product.receipt); !payload.empty()) {
        SetPayload(properties, payload, entries);
    }
    return properties;
}

} // namespace Corvane::Framework
