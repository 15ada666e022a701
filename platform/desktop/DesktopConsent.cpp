#include "platform/desktop/DesktopConsent.h"

#include "engine/core/Settings.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

#include <nlohmann/json.hpp>

namespace Platform {

DesktopConsent::DesktopConsent() {
    _file.Load([this](const Engine::Json& state) { _granted = state.at("granted").get<bool>(); });
}

IConsentSdk::Step DesktopConsent::Update(bool) {
    if (co_await Answer("consent.update") != Outcome::Ok) {
        co_return ConsentError{1, "The consent information could not be updated"};
    }
    _required = Engine::Settings::GetBool("desktop.consent.required", true);
    co_return std::nullopt;
}

ConsentStatus DesktopConsent::Status() const {
    if (_granted) {
        return *_granted ? ConsentStatus::Obtained : ConsentStatus::Required;
    }
    if (_required) {
        return *_required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    return ConsentStatus::Unknown;
}

IConsentSdk::Step DesktopConsent::LoadForm() {
    if (co_await Answer("consent.load") != Outcome::Ok) {
        co_return ConsentError{2, "The consent form could not be loaded"};
    }
    co_return std::nullopt;
}

IConsentSdk::Step DesktopConsent::ShowForm() {
    const Outcome outcome = co_await Answer("consent.show");
    if (outcome == Outcome::Fail) {
        co_return ConsentError{3, "The consent form could not be shown"};
    }
    if (outcome == Outcome::Ok) {
        Sheet sheet("SheetConsent");
        sheet.FreezeGame();
        _granted = co_await sheet.Choice() == "Accept";
        _file.Save({{"granted", *_granted}});
    }
    co_return std::nullopt;
}

} // namespace Platform
