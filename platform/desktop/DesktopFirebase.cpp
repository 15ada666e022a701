#include "platform/desktop/DesktopFirebase.h"

#include "engine/core/Crypto.h"
#include "engine/core/Device.h"
#include "platform/desktop/Answer.h"

#include <nlohmann/json.hpp>

namespace Platform {

Engine::Task<DependencyStatus> DesktopFirebase::CheckAndFixDependencies() {
    const bool available = co_await Answer("firebase.start") == Outcome::Ok;
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableInvalid;
}

void DesktopFirebase::CreateDefaultApp() {
    _log.Write("start", {});
}

void DesktopFirebase::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    Engine::Json properties = Engine::Json::object();
    for (const FirebaseParameter& parameter : parameters) {
        std::visit([&](const auto& value) { properties[parameter.name] = value; }, parameter.value);
    }
    _log.Write("event", {{"name", name}, {"properties", properties}});
}

void DesktopFirebase::SetUserId(const std::string& userId) {
    _log.Write("userId", {{"value", userId}});
}

void DesktopFirebase::SetUserProperty(const std::string& name, const std::string& value) {
    _log.Write("userProperty", {{"name", name}, {"value", value}});
}

void DesktopFirebase::SetConsent(FirebaseConsent consent) {
    _log.Write("consent", {{"analyticsStorage", consent.analyticsStorage},
                           {"adStorage", consent.adStorage},
                           {"adUserData", consent.adUserData},
                           {"adPersonalization", consent.adPersonalization}});
}

Engine::Task<std::string> DesktopFirebase::GetMessagingToken() {
    if (co_await Answer("firebase.token") != Outcome::Ok) {
        throw std::runtime_error("Messaging is unavailable");
    }
    co_return "desktop-" + Engine::Crypto::ToHex(Engine::Crypto::Sha256(Engine::Device::UniqueId()));
}

Engine::Task<> DesktopFirebase::ActivateConfig() {
    _log.Write("activateConfig", {});
    co_return;
}

} // namespace Platform
