#pragma once

#include "engine/core/Task.h"

#include <string>
#include <string_view>

namespace Platform {

enum class UpdateAvailability { UpdateNotAvailable, UpdateAvailable };

constexpr std::string_view ToString(UpdateAvailability availability) {
    return availability == UpdateAvailability::UpdateAvailable ? "UpdateAvailable" : "UpdateNotAvailable";
}

struct AppUpdateInfo {
    std::string error; ///< Empty on success.
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
};

struct AppUpdateOptions {
    bool allowAssetPackDeletion = false;
};

/// The store's in-app updates.
class IAppUpdateSdk {
public:
    virtual ~IAppUpdateSdk() = default;

    virtual Engine::Task<AppUpdateInfo> GetAppUpdateInfo() = 0;
    /// Covers the game with the store's update screen, and ends when that has closed.
    virtual Engine::Task<> StartImmediateUpdate(AppUpdateOptions options) = 0;
};

} // namespace Platform
