/*
 * Turns the hub's common properties into texts and writes each one both to the SDK's global
 * parameters and to a local copy, which subscription reports and log lines read later.
 */
#include "framework/analytics/adjust/CommonPropertiesService.h"

#include "framework/analytics/hub/Durations.h"
#include "framework/services/runtime/ValueText.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {

// The base version is not called, so no other common property gets to the SDK from here.
void AdjustCommonEventPropertiesFormatter::Fill(const CommonAnalyticsEventProperties& properties,
                                                const Setter& setter) const {
    setter("app_version", properties.AppVersion);
    setter("session_id", properties.SessionId());
    setter("in_game_time", WholeSeconds(properties.TotalInAppTime()));
    setter("max_level", properties.MaxLevel());
}

void CommonPropertiesService::SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) {
    _sessionTime = properties.SessionTime;
    AdjustCommonEventPropertiesFormatter().Fill(properties, [this](const std::string& key, const Engine::Json& value) {
        const std::string text = ValueText(value);
        _formatted.Set(key, text);
        _sdk.AddGlobalCallbackParameter(key, text);
    });
}

// Without the check, the text before the first refresh would be a pair of braces with nothing in
// it.
std::string CommonPropertiesService::PropertiesString() const {
    return _formatted.empty() ? "" : "{ " + LogText(_formatted) + " }";
}

} // namespace Corvane::Framework::Analytics
