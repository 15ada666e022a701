#pragma once

#include "framework/analytics/adjust/Parameters.h"
#include "framework/analytics/hub/DefaultCommonEventPropertiesFormatter.h"

#include <optional>
#include <string>

namespace Corvane::Framework::Analytics {

/// The few common properties that the attribution service is given, under its own keys.
class AdjustCommonEventPropertiesFormatter final : public DefaultCommonEventPropertiesFormatter {
public:
    using DefaultCommonEventPropertiesFormatter::Fill;
    void Fill(const CommonAnalyticsEventProperties& properties, const Setter& setter) const override;
};

/// Keeps the SDK's global parameters in step with the hub's common properties.
class CommonPropertiesService {
public:
    explicit CommonPropertiesService(Platform::IAttributionSdk& sdk) : _sdk(sdk) {}

    void SetCommonEventProperties(const CommonAnalyticsEventProperties& properties);

    // Each of these is empty until the first refresh.
    const AttributionParameters& Formatted() const { return _formatted; }
    std::string PropertiesString() const;
    std::optional<Engine::Seconds> SessionTime() const { return _sessionTime; }

private:
    Platform::IAttributionSdk& _sdk;
    AttributionParameters _formatted;
    std::optional<Engine::Seconds> _sessionTime;
};

} // namespace Corvane::Framework::Analytics
