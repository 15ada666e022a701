#pragma once

#include "engine/core/Owner.h"
#include "framework/analytics/hub/Capabilities.h"
#include "framework/services/runtime/NoStackLogger.h"
#include "platform/IAttributionSdk.h"

#include <vector>

namespace Corvane::Framework::Analytics {

/// Passes the install's attribution and its deferred deep link on to whoever registered for them.
class AttributionService final : public IAttributionAnalyticsSource, public Engine::Owner {
public:
    AttributionService(Platform::IAttributionSdk& sdk, const ISimpleLogger& logger) : _sdk(sdk), _logger(logger) {}

    /// Listens to the SDK. Call it before the SDK starts.
    void Initialize();
    /// Asks for the attribution that the SDK already knows.
    void GetAttribution() { Run(AwaitAttribution()); }

    void RegisterAttributionTracker(IAttributionReceiver& receiver) override;

private:
    Engine::Task<> AwaitAttribution();
    void OnAttribution(const Engine::Json& attribution);
    void OnDeferredDeeplink(const std::string& link);

    Platform::IAttributionSdk& _sdk;
    const ISimpleLogger& _logger;
    std::vector<IAttributionReceiver*> _receivers;
};

} // namespace Corvane::Framework::Analytics
