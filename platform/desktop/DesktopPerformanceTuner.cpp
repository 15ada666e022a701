#include "platform/desktop/DesktopPerformanceTuner.h"

#include <nlohmann/json.hpp>

namespace Platform {

TunerCode DesktopPerformanceTuner::Start() {
    _started = true;
    return TunerCode::Ok;
}

int DesktopPerformanceTuner::StartRecordingLoadingTime(const LoadingTimeMetadata& metadata) {
    _running[++_lastHandle] = {metadata, Engine::Time::Real()};
    return _lastHandle;
}

TunerCode DesktopPerformanceTuner::StopRecordingLoadingTime(int handle) {
    const auto record = _running.extract(handle);
    if (!_started || !record) {
        return _started ? TunerCode::InvalidLoadingHandle : TunerCode::NotStarted;
    }
    const auto& [metadata, start] = record.mapped();
    _log.Write("loadingTime", {{"seconds", (Engine::Time::Real() - start).count()},
                               {"state", ToString(metadata.state)},
                               {"source", metadata.source},
                               {"network", ToString(metadata.network)},
                               {"scene", metadata.scene}});
    Uploaded.RaiseGuarded("loadingTime");
    return TunerCode::Ok;
}

} // namespace Platform
