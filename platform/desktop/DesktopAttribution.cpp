/*
 * Stands in for an attribution service by writing each tracked item to a log and simulating the
 * answers. Starting the SDK logs a session, whose first success yields the install attribution and
 * perhaps a deep link. A saved flag keeps that from happening again in later runs. The first
 * session can be held back, and then the answers to sessions and events wait until the log is
 * released.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "engine/core/Settings.h"
#include "engine/core/Waits.h"
#include "platform/desktop/Answer.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Engine::Json;

// Keeps an absent text apart from an empty one: the first becomes null, the second "".
Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json ToObject(const AttributionParameters& parameters) {
    // Starting from an object makes an empty list come out as {} and not as null. If a key occurs
    // twice, the later value stays.
    Json object = Json::object();
    for (const auto& [key, value] : parameters) {
        object[key] = TextOrNull(value);
    }
    return object;
}

Json Attribution() {
    Json attribution;
    for (const char* field : {"TrackerToken", "TrackerName", "Network", "Campaign", "Adgroup", "Creative", "ClickLabel",
                              "CostType", "CostAmount", "CostCurrency", "JsonResponse", "FbInstallReferrer"}) {
        // Each field has its own setting; Network, for one, comes from
        // "desktop.attribution.install.Network".
        attribution[field] = Engine::Settings::Get(fmt::format("desktop.attribution.install.{}", field));
    }
    return attribution;
}

} // namespace

DesktopAttribution::DesktopAttribution() {
    _file.Load([this](const Json& state) { _attributed = state.at("attributed").get<bool>(); });
}

void DesktopAttribution::InitSdk(const AttributionConfig& config) {
    // The delay matters only until the install has been attributed. In later sessions the log is
    // released even if the configuration asks for a delay.
    if (config.delayFirstSession && !_attributed) {
        _log.Hold();
    } else {
        _log.Release();
    }
    // Written after the choice above, so that the hold already applies to the session line.
    _log.Write("session", {{"sandbox", config.environment == AttributionEnvironment::Sandbox}});
    Run(AnswerSession());
}

Engine::Task<AttributionResult> DesktopAttribution::Deliver(std::string operation) {
    // While the log is held no answer is even begun, so the handlers of SessionFinished and
    // EventFinished hear nothing.
    co_await Engine::WaitUntil([this] { return !_log.IsHeld(); });
    // For "session" the operation becomes "attribution.session", which Answer looks up as the
    // setting "desktop.attribution.session". Cancel counts as a rejection, just like fail.
    const bool success = co_await Answer("attribution." + operation) == Outcome::Ok;
    co_return AttributionResult{.success = success, .message = success ? "Tracked" : "Rejected"};
}

Engine::Task<> DesktopAttribution::AnswerSession() {
    const AttributionResult result = co_await Deliver("session");
    SessionFinished.RaiseGuarded(result);
    // The exchange sets the flag and gives its old value, so only the first success goes on. A
    // failed session stops before the exchange and leaves the flag alone, so a later session can
    // still bring the attribution.
    if (!result.success || std::exchange(_attributed, true)) {
        co_return;
    }
    // Saved before the handlers run, so the install is already on record when they learn of it.
    _file.Save({{"attributed", true}});
    AttributionChanged.RaiseGuarded(Attribution());
    if (const std::string link = Engine::Settings::GetString("desktop.attribution.deeplink"); !link.empty()) {
        DeferredDeeplinkReceived.RaiseGuarded(link);
    }
}

// Takes the token by value, because the task outlives the event that TrackEvent was given by
// reference.
Engine::Task<> DesktopAttribution::AnswerEvent(std::string token) {
    AttributionResult result = co_await Deliver("event");
    result.eventToken = std::move(token);
    EventFinished.RaiseGuarded(result);
}

Engine::Task<Json> DesktopAttribution::GetAttribution() {
    // Read before the wait: an attribution that arrives during that frame still gives null here,
    // and shows only in the next call.
    const bool known = _attributed;
    co_await Engine::NextFrame();
    co_return known ? Attribution() : Json();
}

void DesktopAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    // Global parameters are read when a line is written, so events tracked earlier do not carry
    // this one.
    _globalParameters.Set(key, value);
}

void DesktopAttribution::SetPushToken(const std::string& token) {
    _log.Write("pushToken", {{"value", token}});
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
    Json line{{"token", event.token},
              {"properties", ToObject(event.callbackParameters)},
              {"partner", ToObject(event.partnerParameters)},
              {"global", ToObject(_globalParameters)}};
    // Without revenue the line has none of these three keys, and a transaction id set on the event
    // is left out.
    if (event.revenue) {
        line.update({{"revenue", event.revenue->amount},
                     {"currency", event.revenue->currency},
                     {"transactionId", event.transactionId}});
    }
    _log.Write("event", line);
    Run(AnswerEvent(event.token));
}

void DesktopAttribution::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    _log.Write("adRevenue", {{"source", adRevenue.source},
                             {"revenue", adRevenue.revenue.amount},
                             {"currency", adRevenue.revenue.currency},
                             {"network", adRevenue.network},
                             {"placement", adRevenue.placement},
                             {"unit", adRevenue.unit},
                             {"global", ToObject(_globalParameters)}});
}

// Unlike events and ad revenue, the line carries no global parameters, and no answer is raised for
// it.
void DesktopAttribution::TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) {
    _log.Write("subscription", {{"price", subscription.price},
                                {"currency", subscription.currency},
                                {"sku", subscription.sku},
                                {"orderId", TextOrNull(subscription.orderId)},
                                {"signature", subscription.signature},
                                {"purchaseToken", subscription.purchaseToken},
                                {"purchaseTime", TextOrNull(subscription.purchaseTime)},
                                {"properties", ToObject(subscription.callbackParameters)}});
}

void DesktopAttribution::TrackThirdPartySharing(const ThirdPartySharing& sharing) {
    // Enabled has three states: true, false, and null when the caller left it open.
    Json line{{"enabled", sharing.enabled ? Json(*sharing.enabled) : Json()}};
    for (const auto& [partner, key, value] : sharing.granularOptions) {
        // Missing levels are created on the way, so options of one partner gather in one object:
        // (a, x, 1) and (a, y, 0) give a single entry "a" with the keys x and y. Without options
        // the line has no "partners" at all.
        line["partners"][partner][key] = value;
    }
    _log.Write("sharing", line);
}

} // namespace Platform
