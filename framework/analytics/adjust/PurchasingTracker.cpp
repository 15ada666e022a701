/*
 * Sends a finished purchase to the attribution SDK by one of two routes. A one-time purchase
 * becomes an event with revenue and goes through the tracker's TrackEvent, while a subscription is
 * handed to the SDK directly. Both routes look for the store's order id in the receipt, and they
 * differ in what they do when there is none.
 */
#include "framework/analytics/adjust/PurchasingTracker.h"

#include "framework/analytics/adjust/AdjustTracker.h"
#include "framework/services/runtime/ValueText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Corvane::Framework::Analytics::AdjustInternal {
namespace {

std::string FirstPaymentText(const PurchaseAnalyticsProperties& purchase) {
    return purchase.IsFirstPayment ? "1" : "0";
}

// A receipt that does not parse becomes null, which OrderIdIn then treats like one without an
// order id. Exceptions other than DataError pass through.
Engine::Json ParseOrNull(const std::string& receipt) {
    try {
        return Engine::ParseJson(receipt, "receipt");
    } catch (const Engine::DataError&) {
        return nullptr;
    }
}

} // namespace

void PurchasingTracker::TrackPurchase(const PurchaseAnalyticsProperties& purchase) {
    if (purchase.ProductIsSubscription) {
        _tracker.Logger().Log("Subscription");
        // A subscription needs no event token, whereas a one-time purchase is dropped without a
        // log line if the token is empty.
        TrackSubscription(purchase);
    } else if (const std::string token = _tracker.Tokens().Get(AdjustToken::Purchase); !token.empty()) {
        _tracker.Logger().Log("Purchase");
        TrackPurchaseEvent(purchase, token);
    }
}

void PurchasingTracker::TrackPurchaseEvent(const PurchaseAnalyticsProperties& purchase, const std::string& token) {
    // The callback parameter prefers the order id from the receipt and falls back to the
    // transaction id. The event's own transactionId is the purchase's transaction id in either
    // case.
    Platform::AttributionEvent event{
        .token = token,
        .callbackParameters = {{"product_id", purchase.ProductId},
                               {"transaction_id", OrderIdIn(purchase.Receipt).value_or(purchase.TransactionId)},
                               {"is_first_payment", FirstPaymentText(purchase)}},
        .revenue = Platform::Money{purchase.ProductLocalizedPrice, purchase.ProductLocalizedIsoCurrencyCode},
        .transactionId = purchase.TransactionId};
    if (!purchase.PurchaseToken.empty()) {
        event.callbackParameters.Set("purchase_token", purchase.PurchaseToken);
    }
    _tracker.TrackEvent(event);
}

void PurchasingTracker::TrackSubscription(const PurchaseAnalyticsProperties& purchase) {
    // The price goes out in millionths of the currency unit as a whole number, so 2.5 becomes
    // 2500000. Truncating first keeps the format from rounding a leftover fraction up. An order id
    // that is not found stays absent here, with no fallback to the transaction id.
    Platform::PlayStoreSubscription subscription{
        .price = fmt::format("{:.0f}", std::trunc(purchase.ProductLocalizedPrice * 1'000'000)),
        .currency = purchase.ProductLocalizedIsoCurrencyCode,
        .sku = purchase.ProductId,
        .orderId = OrderIdIn(purchase.Receipt),
        .signature = purchase.ReceiptSignature,
        .purchaseToken = purchase.RawPurchaseToken};
    // This second set exists for the log line alone; LogText masks the signature and the token in
    // it.
    AttributionParameters logged{{"product_id", subscription.sku},
                                 {"microunits_price", subscription.price},
                                 {"iso_currency_code", subscription.currency},
                                 {"order_id", subscription.orderId},
                                 {"transaction_id", subscription.orderId},
                                 {"receipt_signature", subscription.signature},
                                 {"raw_purchase_token", subscription.purchaseToken}};
    // A date at the epoch counts as not set, and the purchase time is then left out of both the
    // report and the log.
    if (const std::chrono::milliseconds time = purchase.PurchaseDate.time_since_epoch(); time != 0ms) {
        subscription.purchaseTime = fmt::to_string(time.count());
        logged.Set("purchase_time", subscription.purchaseTime);
    }
    subscription.callbackParameters = {{"product_id", purchase.ProductId},
                                       {"transaction_id", subscription.orderId},
                                       {"is_first_payment", FirstPaymentText(purchase)}};
    logged.Set("is_first_payment", FirstPaymentText(purchase));
    // The common properties go in last, after the purchase's own parameters, and are empty if none
    // have been set yet.
    for (const auto& [key, value] : _tracker.CommonProperties().Formatted()) {
        subscription.callbackParameters.Set(key, value);
        logged.Set(key, value);
    }
    _tracker.Logger().Log("TrackPlayStoreSubscription {{ {} }}", LogText(logged));
    _tracker.Sdk().TrackPlayStoreSubscription(subscription);
}

std::optional<std::string> PurchasingTracker::OrderIdIn(const std::string& receipt) const {
    const Engine::Json parsed = ParseOrNull(receipt);
    // This check also covers null and anything that is not an object. It has to come before the
    // lookup below, since reading a missing key from a const Json is undefined behaviour.
    if (!parsed.contains("orderId")) {
        _tracker.Logger().Log(receipt.empty() ? "Invalid receipt" : "Invalid receipt JSON");
        return std::nullopt;
    }
    const Engine::Json& orderId = parsed["orderId"];
    // An order id that is present but null also counts as absent, though nothing is logged for it.
    return orderId.is_null() ? std::nullopt : std::optional(ValueText(orderId));
}

} // namespace Corvane::Framework::Analytics::AdjustInternal
