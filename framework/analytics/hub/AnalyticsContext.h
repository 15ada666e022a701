#pragma once

#include "engine/core/Json.h"

#include <memory>
#include <string>

namespace Corvane::Framework::Analytics {

/// A named set of values that go with every event.
class AnalyticsContext {
public:
    /// A name that is not empty becomes the property "Location".
    explicit AnalyticsContext(const std::string& location);
    ~AnalyticsContext();

    void Set(const std::string& name, const Engine::Json& value);
    Engine::Json Flatten() const;

private:
    const std::unique_ptr<Engine::Json> _properties;
};

} // namespace Corvane::Framework::Analytics
