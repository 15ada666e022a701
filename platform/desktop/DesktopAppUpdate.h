#pragma once

#include "platform/IAppUpdateSdk.h"

namespace Platform {

/// A store that has an update when the setting "desktop.appUpdate.available" says so, and installs nothing.
class DesktopAppUpdate final : public IAppUpdateSdk {
public:
    Engine::Task<AppUpdateInfo> GetAppUpdateInfo() override;
    Engine::Task<> StartImmediateUpdate(AppUpdateOptions options) override;
};

} // namespace Platform
