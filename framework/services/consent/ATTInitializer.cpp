/*
 * Holds callbacks back until a global tracking status leaves Unknown. Waking the component starts
 * the request, and its answer is passed to the social SDK before it is published, which releases
 * the waiting coroutines.
 */
#include "framework/services/consent/ATTInitializer.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <array>
#include <utility>

namespace Corvane::Framework {
namespace {

struct Gate {
    ATTStatus status = ATTStatus::Unknown;
};

Engine::Task<> CallWhenReady(std::function<void()> callback) {
    co_await Engine::WaitUntil(&ATTInitializer::Ready);
    callback();
}

} // namespace

ENGINE_COMPONENT(ATTInitializer);

ATTStatus ATTInitializer::Status() {
    return Engine::Global<Gate>().status;
}

void ATTInitializer::RunOnAttReady(Engine::Owner& owner, std::function<void()> callback) {
    owner.Run(CallWhenReady(std::move(callback)));
}

void ATTInitializer::Awake() {
    Engine::Log::Info("[ATTInitializer] Awake");
    _popupService = std::make_unique<ATTPopupService>(std::exchange(_popup, nullptr));
    Run(RequestStatus());
}

Engine::Task<> ATTInitializer::RequestStatus() {
    const ATTStatus status = co_await _service->RequestStatus();
    SetReady(status);
}

void ATTInitializer::SetReady(ATTStatus status) {
    constexpr std::array Names{"Unknown", "Allowed", "Denied"};
    Engine::Log::Info("[ATTInitializer] SetReady - {}", Names.at(static_cast<std::size_t>(status)));
    // Unknown is the value that keeps the gate shut, so publishing it would leave the callbacks
    // waiting; it counts as a denial instead.
    const ATTStatus decided = status == ATTStatus::Unknown ? ATTStatus::Denied : status;
    _facebookATTService->SetATTStatus(decided);
    _service.reset();
    _popupService.reset();
    // This opens the gate, so it comes last, after the popup service has been released and has
    // destroyed its popup.
    Engine::Global<Gate>().status = decided;
}

} // namespace Corvane::Framework
