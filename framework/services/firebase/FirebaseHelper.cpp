/*
 * Passes calls on to one FirebaseWrapper shared by the whole application, and logs events by
 * talking to the SDK directly. A user id or consent given too early is kept by the wrapper, but an
 * event is not queued anywhere. The event functions all end in the overload that takes JSON, which
 * turns each entry into a typed parameter.
 */
#include "framework/services/firebase/FirebaseHelper.h"

#include "engine/core/Global.h"
#include "framework/services/runtime/ValueText.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework::FirebaseHelper {
namespace {

Platform::FirebaseParameter GetParameter(const std::string& name, const Engine::Json& value) {
    // The JSON type decides, not the value: 3 is sent as a whole number, while 3.0 fails this test
    // and is sent as a double.
    if (value.is_number_integer()) {
        return {name, value.get<std::int64_t>()};
    }
    if (value.is_number_float()) {
        return {name, value.get<double>()};
    }
    return {name, ValueText(value)};
}

} // namespace

FirebaseWrapper& Instance() {
    return Engine::Global<FirebaseWrapper>();
}

bool Available() {
    return Instance().Available();
}

bool Initialized() {
    return Instance().Initialized();
}

void Init(Callback<> callback) {
    Instance().Init(std::move(callback));
}

void GetPushToken(Callback<const std::string&> callback) {
    Instance().GetPushToken(std::move(callback));
}

void SetUserId(const std::string& userId) {
    Instance().SetUserId(userId);
}

void SetConsent(bool granted) {
    Instance().SetConsent(granted);
}

void LogEvent(const std::string& name) {
    // An empty object gives the loop below nothing to convert, so the event goes out without
    // parameters.
    LogEvent(name, Engine::Json::object());
}

void LogEvent(const std::string& name, const Engine::Json& parameters) {
    if (!Available()) {
        return;
    }
    std::vector<Platform::FirebaseParameter> converted;
    for (const auto& [key, value] : parameters.items()) {
        converted.push_back(GetParameter(key, value));
    }
    Platform::Sdk<Platform::IFirebaseSdk>().LogEvent(name, converted);
}

void LogEventAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                          const std::string& adFormat, const std::string& currency, double value) {
    // `value` is a double, so even 1.0 is sent as a fraction; the other entries go through
    // ValueText.
    LogEvent("ad_impression", {{"ad_platform", adPlatform},
                               {"ad_source", adSource},
                               {"ad_unit_name", adUnitName},
                               {"ad_format", adFormat},
                               {"currency", currency},
                               {"value", value}});
}

} // namespace Corvane::Framework::FirebaseHelper
