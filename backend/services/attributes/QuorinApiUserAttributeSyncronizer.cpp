/*
 * Gathers attribute writes by key and sends them as one request after a delay. AddSetRequest fills
 * _requests and starts DelayedSendSetRequests when the map was empty; that task takes the whole
 * map and hands it to FlushRequests, which passes the one reply to the callbacks gathered.
 */
#include "backend/services/attributes/QuorinApiUserAttributeSyncronizer.h"

#include "backend/services/api/AbstractQuorinApiService.h"
#include "backend/services/attributes/AttributeRecords.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Waits.h"

namespace Corvane::Quorin {

QuorinApiUserAttributeSyncronizer& QuorinApiUserAttributeSyncronizer::Instance() {
    return Engine::Global<QuorinApiUserAttributeSyncronizer>();
}

void QuorinApiUserAttributeSyncronizer::AddSetRequest(AbstractQuorinApiService& api, const std::string& key,
                                                      QuorinValue val, SetCallback callback) {
    // Tested before the insertion below, since an empty map is the sign that no task is waiting
    // yet.
    if (_requests.empty()) {
        Run(DelayedSendSetRequests(&api));
    }
    SetRequest& request = _requests[key];
    // A later write replaces the value but keeps the earlier callbacks: writing 1 and then 2 to a
    // key sends 2 and answers both.
    request.value = std::move(val);
    request.callbacks.push_back(std::move(callback));
}

void QuorinApiUserAttributeSyncronizer::Clear() {
    // The task has to go along with the writes, or it would send those of the next window too
    // early.
    StopTasks();
    _requests.clear();
}

Engine::Task<> QuorinApiUserAttributeSyncronizer::DelayedSendSetRequests(Engine::Ref<AbstractQuorinApiService> api) {
    const Engine::RealTimeHold hold;
    co_await Engine::RealDelay(RequestDelay);
    // Emptied before the request is made, so that a write from here on opens a window of its own.
    UserAttributeSetRequestsBatch batch = std::exchange(_requests, {});
    FlushRequests(*api, std::move(batch));
}

void QuorinApiUserAttributeSyncronizer::FlushRequests(AbstractQuorinApiService& api,
                                                      UserAttributeSetRequestsBatch batch) {
    std::vector<UserAttributeSetMulti> changes;
    std::vector<SetCallback> callbacks;
    for (auto& [key, request] : batch) {
        changes.push_back({.key = key, .val = std::move(request.value), .action = "set"});
        std::ranges::move(request.callbacks, std::back_inserter(callbacks));
    }
    const auto request = changes.size() == 1
                             ? api.CreateRequest("attr.set", {{"key", changes[0].key}, {"val", changes[0].val}})
                             : api.CreateRequest("attr.setMulti", {{"data", WriteField(changes)}});
    request->Request([callbacks = std::move(callbacks)](const std::string& errorCode, const QuorinObject& data) {
        for (const SetCallback& callback : callbacks) {
            // Each attribute must hear of a failure, whatever an earlier callback does.
            Engine::Log::Guarded([&] { callback(errorCode, data.SafeGetString("key"), data["val"]); });
        }
    });
}

} // namespace Corvane::Quorin
