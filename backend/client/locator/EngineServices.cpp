#include "backend/client/locator/EngineServices.h"

#include "engine/core/Device.h"
#include "engine/storage/Folders.h"
#include "framework/services/runtime/FrameRateDrivenStopwatch.h"

namespace Corvane::Quorin {
namespace {

class FuzzyStopwatch final : public IStopwatch {
public:
    Engine::Seconds Elapsed() const override { return _frames.Elapsed(); }
    void Start() override { _frames.Start(); }

private:
    Framework::FrameRateDrivenStopwatch _frames;
};

} // namespace

ApplicationInfo EngineApplicationInfo() {
    const Engine::AppInfo& app = Engine::AppInfo::Get();
    return {.ApplicationIdentifier = app.identifier,
            .ApplicationVersion = app.version,
            .ApplicationPlatform = app.platform,
            .DeviceIdentifier = Engine::Device::UniqueId(),
            .PersistentDataPath = Engine::Folders::Persistent(),
            .DeviceManufacturer = Engine::Device::Model(),
            .OperatingSystemFamily = Engine::Device::OperatingSystemFamily(),
            .OperatingSystemVersion = Engine::Device::OperatingSystem()};
}

Logger EngineLogService::GetLogger(std::string_view categoryName) {
    return Framework::EngineLoggerFactory::Default().CreateLogger(categoryName);
}

bool EngineInternetReachabilityProvider::IsInternetAvailable() const {
    return Engine::Device::GetReachability() != Engine::Reachability::NotReachable;
}

std::unique_ptr<IStopwatch> FuzzyStopwatchFactory::Create() {
    return std::make_unique<FuzzyStopwatch>();
}

} // namespace Corvane::Quorin
