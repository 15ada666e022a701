#pragma once

#include "engine/core/Json.h"
#include "platform/UserPropertyValue.h"

#include <string>

namespace Platform {

struct Revenue {
    std::string productId;
    int quantity = 1;
    double price = 0; ///< US dollars.
    std::string receipt;
    std::string receiptSignature;
    std::string revenueType;
};

/// The product-analytics service: named events, and what is known about the player.
class IProductAnalyticsSdk {
public:
    virtual ~IProductAnalyticsSdk() = default;

    /// While it is offline the SDK keeps what it is given, also over a restart, and sends it once it is online.
    virtual void SetOffline(bool offline) = 0;
    /// Whether the SDK reports the start of a session by itself.
    virtual void TrackSessionEvents(bool enabled) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void Init(const std::string& apiKey) = 0;

    /// The properties are an object, or null for none.
    virtual void LogEvent(const std::string& name, const Engine::Json& properties) = 0;
    virtual void LogRevenue(const Revenue& revenue, const Engine::Json& properties) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const UserPropertyValue& value) = 0;
    virtual void AddUserProperty(const std::string& name, int amount) = 0;
    virtual void AddUserProperty(const std::string& name, double amount) = 0;
};

} // namespace Platform
