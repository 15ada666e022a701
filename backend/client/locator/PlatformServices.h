#pragma once

#include "engine/core/Time.h"

#include <filesystem>
#include <memory>
#include <string>

// What the backend client asks of the device it runs on.

namespace Corvane::Quorin {

/// Who is talking to the server: the application and the device.
struct ApplicationInfo {
    std::string ApplicationIdentifier;
    std::string ApplicationVersion;
    std::string ApplicationPlatform;
    std::string DeviceIdentifier;
    std::filesystem::path PersistentDataPath;
    std::string DeviceManufacturer;
    std::string OperatingSystemFamily;
    std::string OperatingSystemVersion;
};

class IInternetReachabilityProvider {
public:
    virtual ~IInternetReachabilityProvider() = default;
    virtual bool IsInternetAvailable() const = 0;
};

class IStopwatch {
public:
    virtual ~IStopwatch() = default;
    virtual Engine::Seconds Elapsed() const = 0;
    /// Sets it running without resetting it.
    virtual void Start() = 0;
};

class IStopwatchFactory {
public:
    virtual ~IStopwatchFactory() = default;
    virtual std::unique_ptr<IStopwatch> Create() = 0;
};

} // namespace Corvane::Quorin
