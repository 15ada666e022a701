#pragma once

#include "backend/client/analytics/QuorinAnalyticsTracker.h"
#include "backend/client/locator/PlatformServices.h"
#include "engine/core/Owner.h"
#include "engine/core/RealTimeHold.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Quorin {

/// Reports to analytics the replies that do not come within three seconds, and those of another type than their
/// request's. For the main thread.
class ResponseMonitor : Engine::Owner {
public:
    explicit ResponseMonitor(std::shared_ptr<QuorinAnalyticsTracker> analytics);

    void Add(int requestId, const std::string& messageType);
    void Remove(int requestId, const std::string& messageType);

    /// Forgets every request without a report.
    void Stop();

private:
    struct ResponseMonitoringItem {
        Engine::Seconds Time;
        std::string MessageType;
        Engine::RealTimeHold hold;
    };

    Engine::Task<> CheckLoop();

    std::shared_ptr<QuorinAnalyticsTracker> _analytics;
    std::unique_ptr<IStopwatch> _stopwatch;
    std::map<int, ResponseMonitoringItem> _items;
    Engine::TaskHandle _checkLoop;
};

} // namespace Corvane::Quorin
