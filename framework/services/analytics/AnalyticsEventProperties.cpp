/*
 * Copies property bags deeply and creates the custom map on first use, so a bag without custom
 * values allocates none.
 */
#include "framework/services/analytics/AnalyticsEventProperties.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {

AnalyticsEventProperties::AnalyticsEventProperties() = default;
AnalyticsEventProperties::~AnalyticsEventProperties() = default;

AnalyticsEventProperties::AnalyticsEventProperties(const AnalyticsEventProperties& other) {
    *this = other;
}

AnalyticsEventProperties& AnalyticsEventProperties::operator=(const AnalyticsEventProperties& other) {
    // The copy is made before the old map is released, so assigning an object to itself keeps its
    // values.
    _customProperties = other._customProperties ? std::make_unique<Engine::Json>(*other._customProperties) : nullptr;
    return *this;
}

Engine::Json& AnalyticsEventProperties::CustomProperties() {
    if (!_customProperties) {
        _customProperties = std::make_unique<Engine::Json>(Engine::Json::object());
    }
    return *_customProperties;
}

} // namespace Corvane::Framework
