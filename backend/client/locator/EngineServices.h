#pragma once

#include "backend/client/locator/ILogService.h"
#include "backend/client/locator/PlatformServices.h"

// The platform services as the engine provides them.

namespace Corvane::Quorin {

/// What the engine reports at the time of the call.
ApplicationInfo EngineApplicationInfo();

class EngineLogService final : public ILogService {
public:
    Logger GetLogger(std::string_view categoryName) override;
};

class EngineInternetReachabilityProvider final : public IInternetReachabilityProvider {
public:
    bool IsInternetAvailable() const override;
};

/// Makes running stopwatches that count frames, so that time spent away from the game is not held against a server.
class FuzzyStopwatchFactory final : public IStopwatchFactory {
public:
    std::unique_ptr<IStopwatch> Create() override;
};

} // namespace Corvane::Quorin
