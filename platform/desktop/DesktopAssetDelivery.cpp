/*
 * Delivers bundles from a local folder in place of a store. Both public methods start a task and
 * return a future at once, which the task fulfils through its copy of the promise. The two are
 * linked by the permission for mobile data, which the confirmation sets and later deliveries read.
 */
#include "platform/desktop/DesktopAssetDelivery.h"

#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

namespace Platform {

// The progress callback is left unnamed and never called; the caller hears only the final answer.
auto DesktopAssetDelivery::Retrieve(const std::string& name, std::function<void(float)>) -> Engine::Future<Answer> {
    const Engine::Promise<Answer> promise;
    _tasks.Run(Deliver(name, promise));
    return promise.GetFuture();
}

Engine::Future<bool> DesktopAssetDelivery::ShowCellularDataConfirmation() {
    const Engine::Promise<bool> promise;
    _tasks.Run(Confirm(promise));
    return promise.GetFuture();
}

Engine::Task<> DesktopAssetDelivery::Deliver(std::string name, Engine::Promise<Answer> promise) {
    // The qualification is needed because plain Answer means the result type of the base class
    // here.
    const Outcome outcome = co_await Platform::Answer("assetDelivery.request");
    const std::filesystem::path folder = Engine::Settings::GetString("desktop.assetDelivery.folder");
    auto archive = folder.empty() ? std::nullopt : Engine::Files::Read(folder / name);
    // The simulated failure is tested first, so it wins even when the file could be read.
    if (outcome != Outcome::Ok) {
        promise.Set(Answer{.errorCode = outcome == Outcome::Cancel ? "Canceled" : "NetworkError"});
    } else if (!archive) {
        promise.Set(Answer{.errorCode = "BundleUnavailable"});
    } else if (Engine::Settings::GetBool("desktop.assetDelivery.onMobileData") && !_mobileDataAllowed) {
        // The archive is not handed over. After a confirmation with "Download", the bundle has to
        // be retrieved anew.
        promise.Set(Answer{Status::WaitingForWifi});
    } else {
        promise.Set(Answer{Status::Available, std::move(*archive)});
    }
}

Engine::Task<> DesktopAssetDelivery::Confirm(Engine::Promise<bool> promise) {
    Sheet sheet("SheetMobileData");
    sheet.FreezeGame();
    // Any choice but "Download" is a refusal, and it also withdraws a permission given earlier.
    _mobileDataAllowed = co_await sheet.Choice() == "Download";
    promise.Set(_mobileDataAllowed);
}

} // namespace Platform
