#pragma once

#include "platform/IProductAnalyticsSdk.h"
#include "platform/desktop/TrackerLog.h"

namespace Platform {

/// Writes what the product-analytics service would be sent to the tracker log "amplitude".
class DesktopProductAnalytics final : public IProductAnalyticsSdk {
public:
    /// Nothing is sent before `Init`.
    DesktopProductAnalytics() { _log.Hold(); }

    void SetOffline(bool offline) override;
    void TrackSessionEvents(bool enabled) override { _sessionEvents = enabled; }
    void SetLogging(bool enabled) override { _logging = enabled; }
    void Init(const std::string& apiKey) override;

    void LogEvent(const std::string& name, const Engine::Json& properties) override;
    void LogRevenue(const Revenue& revenue, const Engine::Json& properties) override;

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    void AddUserProperty(const std::string& name, int amount) override;
    void AddUserProperty(const std::string& name, double amount) override;

private:
    void HoldOrRelease();

    TrackerLog _log{"amplitude"};
    bool _initialized = false;
    bool _offline = false;
    bool _sessionEvents = false;
    bool _logging = false;
};

} // namespace Platform
