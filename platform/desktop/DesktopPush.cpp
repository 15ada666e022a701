/*
 * Plays the part of a push service: each permitted call goes to the tracker log, and a start from
 * a message is raised as a click once consent allows.
 */
#include "platform/desktop/DesktopPush.h"

#include "engine/core/Settings.h"
#include "engine/core/Waits.h"

#include <nlohmann/json.hpp>

namespace Platform {

void DesktopPush::Initialize(const std::string& appId) {
    // The id is copied into the task, which may still be waiting for consent long after this call
    // has returned.
    Run(StartWithConsent(appId));
}

void DesktopPush::Login(const std::string& externalId) {
    // A login that comes before consent is dropped, not kept for later.
    if (MayRun()) {
        _log.Write("login", {{"value", externalId}});
    }
}

Engine::Task<> DesktopPush::StartWithConsent(std::string appId) {
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([this] { return MayRun(); });
    _log.Write("start", {{"appId", appId}});
    if (const std::string payload = Engine::Settings::GetString("desktop.push.openedWith"); !payload.empty()) {
        Clicked.RaiseGuarded(payload);
    }
}

} // namespace Platform
