/*
 * Declares how loading times are recorded with the device's performance tuner. A caller starts the
 * tuner, opens a record with its metadata, and passes the returned handle back to close it.
 * Uploads are reported later through an event, and the ToString overloads turn the enums into
 * text.
 */
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Platform {

enum class TunerCode { Ok, NotStarted, InvalidLoadingHandle };
enum class LoadingState { FirstRun = 1, ColdStart = 2, HotStart = 4 };
enum class LoadingSource { Apk = 2 };
enum class NetworkConnectivity { Unspecified, Wifi, CellularNetwork };

constexpr std::string_view ToString(TunerCode code) {
    // Indexed by the enumerator's value, so the names must keep the order of TunerCode and grow
    // with it.
    constexpr std::string_view Names[] = {"Ok", "NotStarted", "InvalidLoadingHandle"};
    return Names[static_cast<int>(code)];
}

constexpr std::string_view ToString(LoadingState state) {
    // The values 1, 2 and 4 leave gaps, so a table indexed by value would not fit as it does for
    // the other enums.
    switch (state) {
    case LoadingState::FirstRun: return "FirstRun";
    case LoadingState::ColdStart: return "ColdStart";
    case LoadingState::HotStart: return "HotStart";
    }
    // Reached only when the value is none of the enumerators, for example after a cast from 3.
    return "";
}

constexpr std::string_view ToString(NetworkConnectivity network) {
    constexpr std::string_view Names[] = {"Unspecified", "Wifi", "CellularNetwork"};
    return Names[static_cast<int>(network)];
}

struct LoadingTimeMetadata {
    LoadingState state = LoadingState::FirstRun;
    LoadingSource source = LoadingSource::Apk;
    NetworkConnectivity network = NetworkConnectivity::Unspecified;
    int scene = 0; ///< Counted from 1.
};

/// The device's performance tuner, which measures loading times and uploads them.
class IPerformanceTunerSdk {
public:
    virtual ~IPerformanceTunerSdk() = default;

    virtual TunerCode Start() = 0;
    /// Gives the handle of the record.
    virtual int StartRecordingLoadingTime(const LoadingTimeMetadata& metadata) = 0;
    virtual TunerCode StopRecordingLoadingTime(int handle) = 0;

    /// Raised with the name of the request.
    Engine::Event<const std::string&> Uploaded;
};

} // namespace Platform
