/*
 * Holds a JSON object of named values, which the hub merges into its common event properties at
 * each refresh.
 */
#include "framework/analytics/hub/AnalyticsContext.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {

AnalyticsContext::AnalyticsContext(const std::string& location)
    : _properties(std::make_unique<Engine::Json>(Engine::Json::object())) {
    if (!location.empty()) {
        Set("Location", location);
    }
}

AnalyticsContext::~AnalyticsContext() = default;

void AnalyticsContext::Set(const std::string& name, const Engine::Json& value) {
    (*_properties)[name] = value;
}

// Gives a copy, so a later Set does not change it.
Engine::Json AnalyticsContext::Flatten() const {
    return *_properties;
}

} // namespace Corvane::Framework::Analytics
