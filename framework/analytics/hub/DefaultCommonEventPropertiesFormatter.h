#pragma once

#include "engine/core/Json.h"
#include "framework/analytics/hub/CommonAnalyticsEventProperties.h"

#include <functional>
#include <string>

namespace Corvane::Framework::Analytics {

/// Gives the common properties their event keys. A tracker with keys of its own overrides the setter form.
class DefaultCommonEventPropertiesFormatter {
public:
    using Setter = std::function<void(const std::string& key, const Engine::Json& value)>;

    virtual ~DefaultCommonEventPropertiesFormatter() = default;

    static const DefaultCommonEventPropertiesFormatter& Instance();

    /// Adds or overwrites keys of the target, and removes none.
    void Fill(Engine::Json& target, const CommonAnalyticsEventProperties& properties) const;
    /// Custom values come last, so that one can replace a built-in value.
    virtual void Fill(const CommonAnalyticsEventProperties& properties, const Setter& setter) const;
};

} // namespace Corvane::Framework::Analytics
