/*
 * Passes attribution data and deferred deep links from the SDK to the registered receivers. The
 * SDK's change event and the awaited answer both end in OnAttribution. Registering replays
 * nothing, so a receiver should be added before the data arrives.
 */
#include "framework/analytics/adjust/AttributionService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Corvane::Framework::Analytics {

void AttributionService::Initialize() {
    _sdk.AttributionChanged.Add(this, &AttributionService::OnAttribution);
    _sdk.DeferredDeeplinkReceived.Add(this, &AttributionService::OnDeferredDeeplink);
}

void AttributionService::RegisterAttributionTracker(IAttributionReceiver& receiver) {
    // Registering twice keeps one entry. The list holds plain pointers, so a receiver must outlive
    // its use here.
    if (std::ranges::find(_receivers, &receiver) == _receivers.end()) {
        _receivers.push_back(&receiver);
    }
    if (auto* tracker = dynamic_cast<IAttributionAnalyticsTracker*>(&receiver)) {
        tracker->SetAttributionPropertyPrefix("adjust_");
    }
}

Engine::Task<> AttributionService::AwaitAttribution() {
    OnAttribution(co_await _sdk.GetAttribution());
}

void AttributionService::OnAttribution(const Engine::Json& attribution) {
    // Null is tested first because value() throws on anything but an object. A missing network
    // compares as null and passes.
    if (attribution.is_null() || attribution.value("Network", Engine::Json()) == "fake") {
        return;
    }
    for (IAttributionReceiver* receiver : _receivers) {
        receiver->SetAttribution(attribution);
    }
}

void AttributionService::OnDeferredDeeplink(const std::string& link) {
    for (IAttributionReceiver* receiver : _receivers) {
        if (auto* tracker = dynamic_cast<IAttributionAnalyticsTracker*>(receiver)) {
            tracker->SetDeeplink(link);
        }
    }
    _logger.Log("Deeplink URL: " + link);
}

} // namespace Corvane::Framework::Analytics
