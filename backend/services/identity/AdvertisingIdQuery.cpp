#include "backend/services/identity/AdvertisingIdQuery.h"

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"

namespace Corvane::Quorin {
namespace {

AdvertisingIdFetcherResult Query(const std::function<Engine::AdvertisingId()>& source) {
    try {
        const Engine::AdvertisingId answer = source();
        return {.advertisingId = answer.id, .trackingEnabled = answer.trackingEnabled};
    } catch (const std::exception& error) {
        Engine::Log::Info("[AdvertisingIdFetcher] Failed to get android advertising ID: {}", error.what());
        return {.errorMsg = error.what()};
    }
}

} // namespace

Engine::Task<AdvertisingIdFetcherResult> RequestAdvertisingId(Engine::Seconds timeout,
                                                              std::function<Engine::AdvertisingId()> source) {
    if (timeout < 1ms) {
        co_return Query(source);
    }
    const auto answer = Engine::ThreadPool::Run([source] { return Query(source); });
    Engine::RealDelay deadline(timeout);
    co_await Engine::NextFrame(); // However fast the pool is, so that ids known at once always come first.
    co_await Engine::WaitUntil([&] { return answer.IsReady() || deadline.IsOver(); });
    if (answer.IsReady()) {
        co_return answer.Get();
    }
    Engine::Log::Info("[AdvertisingIdFetcher] Cancelled by timeout");
    co_return {.errorMsg = "Cancelled by timeout"};
}

} // namespace Corvane::Quorin
