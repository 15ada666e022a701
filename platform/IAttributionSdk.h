#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class AttributionEnvironment { Production, Sandbox };
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool openDeferredDeeplinks = true;
    /// In an install's first session, nothing is sent until `EndFirstSessionDelay`.
    bool delayFirstSession = false;
};

/// Texts by key; one that is absent is not an empty one.
using AttributionParameters = Engine::OrderedMap<std::optional<std::string>>;

struct Money {
    double amount = 0;
    std::string currency;
};

struct AttributionEvent {
    std::string token;
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
    std::optional<Money> revenue;
    std::string transactionId;
};

struct AttributionAdRevenue {
    std::string source;
    Money revenue;
    std::string network;
    std::string placement;
    std::string unit;
};

struct PlayStoreSubscription {
    std::string price; ///< In millionths of the currency.
    std::string currency;
    std::string sku;
    std::optional<std::string> orderId;
    std::string signature;
    std::string purchaseToken;
    std::optional<std::string> purchaseTime; ///< Unix milliseconds.
    AttributionParameters callbackParameters;
};

struct ThirdPartySharing {
    struct GranularOption {
        std::string partner;
        std::string key;
        std::string value;
    };

    std::optional<bool> enabled;
    std::vector<GranularOption> granularOptions;
};

/// How the service took an event or a session.
struct AttributionResult {
    bool success = false;
    std::string message;
    std::string eventToken; ///< Empty for a session.
};

/// The attribution service: where the install came from, and what it went on to do and earn. An attribution is an
/// object with "TrackerToken", "TrackerName", "Network", "Campaign", "Adgroup", "Creative", "ClickLabel", "CostType",
/// "CostAmount", "CostCurrency", "JsonResponse" and "FbInstallReferrer", any of which may be null.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void InitSdk(const AttributionConfig& config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    /// Null while the service has not told yet.
    virtual Engine::Task<Engine::Json> GetAttribution() = 0;

    /// Goes with every later event and ad revenue.
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPushToken(const std::string& token) = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
    virtual void TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) = 0;
    virtual void TrackThirdPartySharing(const ThirdPartySharing& sharing) = 0;

    Engine::Event<const AttributionResult&> EventFinished;
    Engine::Event<const AttributionResult&> SessionFinished;
    Engine::Event<const Engine::Json&> AttributionChanged;
    Engine::Event<const std::string&> DeferredDeeplinkReceived;
};

} // namespace Platform
