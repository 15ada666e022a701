#pragma once

#include "engine/core/Device.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>
#include <string>

namespace Corvane::Quorin {

struct AdvertisingIdFetcherResult {
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string errorMsg;
};

/// Asks the platform for the advertising id on the pool, since it may be slow to answer; with a timeout of zero, on the
/// spot. A failure or the timeout gives an empty id and the reason.
Engine::Task<AdvertisingIdFetcherResult>
RequestAdvertisingId(Engine::Seconds timeout,
                     std::function<Engine::AdvertisingId()> source = Engine::Device::GetAdvertisingId);

} // namespace Corvane::Quorin
