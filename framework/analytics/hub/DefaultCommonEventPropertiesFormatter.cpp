/*
 * Hands the common properties to a setter as pairs of key and value; the form with a target wraps
 * this in a setter that writes into the JSON. Since the counters are loaded by their first read,
 * filling an event also counts the run and lets later writes of the in-app time through.
 */
#include "framework/analytics/hub/DefaultCommonEventPropertiesFormatter.h"

#include "framework/analytics/hub/Durations.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::Analytics {

const DefaultCommonEventPropertiesFormatter& DefaultCommonEventPropertiesFormatter::Instance() {
    static const DefaultCommonEventPropertiesFormatter instance;
    return instance;
}

void DefaultCommonEventPropertiesFormatter::Fill(Engine::Json& target,
                                                 const CommonAnalyticsEventProperties& properties) const {
    Fill(properties, [&](const std::string& key, const Engine::Json& value) { target[key] = value; });
}

void DefaultCommonEventPropertiesFormatter::Fill(const CommonAnalyticsEventProperties& properties,
                                                 const Setter& setter) const {
    setter("appTime", WholeSeconds(properties.SessionTime));
    setter("time_from_session_start", WholeSeconds(properties.SessionTime));
    setter("app_version", properties.AppVersion);
    setter("session", properties.SessionId());
    setter("in_game_time", WholeSeconds(properties.TotalInAppTime()));
    setter("max_level", properties.MaxLevel());
    setter("day", properties.Day());
    setter("internet_status", properties.InternetStatus);
    // Null means that there are no custom properties. With a custom "day" of 5, the setter gets
    // "day" twice and the target ends up with 5.
    if (const Engine::Json* custom = properties.TryGetCustomProperties()) {
        for (const auto& [key, value] : custom->items()) {
            setter(key, value);
        }
    }
}

} // namespace Corvane::Framework::Analytics
