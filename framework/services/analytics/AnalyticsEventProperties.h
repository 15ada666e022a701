#pragma once

#include "engine/core/Json.h"

#include <memory>

namespace Corvane::Framework {

/// The base of every property bag handed to analytics: an optional map of custom values, in insertion order.
class AnalyticsEventProperties {
public:
    AnalyticsEventProperties();
    AnalyticsEventProperties(const AnalyticsEventProperties& other);
    AnalyticsEventProperties& operator=(const AnalyticsEventProperties& other);
    ~AnalyticsEventProperties();

    /// The custom values, created as an empty map by the first call.
    Engine::Json& CustomProperties();
    /// The custom values, or null while nobody has asked for them.
    const Engine::Json* TryGetCustomProperties() const { return _customProperties.get(); }

private:
    std::unique_ptr<Engine::Json> _customProperties;
};

} // namespace Corvane::Framework
