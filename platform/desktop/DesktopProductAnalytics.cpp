#include "platform/desktop/DesktopProductAnalytics.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Platform {

void DesktopProductAnalytics::SetOffline(bool offline) {
    _offline = offline;
    HoldOrRelease();
}

void DesktopProductAnalytics::Init(const std::string& apiKey) {
    if (apiKey.empty()) {
        Engine::Log::Warning("[Desktop] Product analytics sends nothing without an API key");
        return;
    }
    _initialized = true;
    HoldOrRelease();
    if (_sessionEvents) {
        _log.Write("session", {});
    }
}

void DesktopProductAnalytics::HoldOrRelease() {
    if (_initialized && !_offline) {
        _log.Release();
    } else {
        _log.Hold();
    }
}

void DesktopProductAnalytics::LogEvent(const std::string& name, const Engine::Json& properties) {
    if (_logging) {
        Engine::Log::Info("[Desktop] Product analytics event: {}", name);
    }
    _log.Write("event", {{"name", name}, {"properties", properties}});
}

void DesktopProductAnalytics::LogRevenue(const Revenue& revenue, const Engine::Json& properties) {
    _log.Write("revenue", {{"productId", revenue.productId},
                           {"quantity", revenue.quantity},
                           {"price", revenue.price},
                           {"receipt", revenue.receipt},
                           {"receiptSignature", revenue.receiptSignature},
                           {"revenueType", revenue.revenueType},
                           {"properties", properties}});
}

void DesktopProductAnalytics::SetUserId(const std::string& userId) {
    _log.Write("userId", {{"value", userId}});
}

void DesktopProductAnalytics::SetUserProperty(const std::string& name, const UserPropertyValue& value) {
    _log.Write("userProperty", {{"name", name}, {"value", ToJson(value)}});
}

void DesktopProductAnalytics::AddUserProperty(const std::string& name, int amount) {
    _log.Write("addUserProperty", {{"name", name}, {"value", amount}});
}

void DesktopProductAnalytics::AddUserProperty(const std::string& name, double amount) {
    _log.Write("addUserProperty", {{"name", name}, {"value", amount}});
}

} // namespace Platform
