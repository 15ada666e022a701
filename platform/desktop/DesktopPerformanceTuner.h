#pragma once

#include "engine/core/Time.h"
#include "platform/IPerformanceTunerSdk.h"
#include "platform/desktop/TrackerLog.h"

#include <map>

namespace Platform {

/// A tuner that writes each loading time down instead of uploading it.
class DesktopPerformanceTuner final : public IPerformanceTunerSdk {
public:
    TunerCode Start() override;
    int StartRecordingLoadingTime(const LoadingTimeMetadata& metadata) override;
    TunerCode StopRecordingLoadingTime(int handle) override;

private:
    struct Record {
        LoadingTimeMetadata metadata;
        Engine::Seconds start;
    };

    TrackerLog _log{"performance"};
    bool _started = false;
    int _lastHandle = 0;
    std::map<int, Record> _running;
};

} // namespace Platform
