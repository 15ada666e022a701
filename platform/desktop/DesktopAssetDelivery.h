#pragma once

#include "engine/bundles/AssetDelivery.h"
#include "engine/core/Owner.h"

namespace Platform {

/// A store that delivers the bundles in the folder "desktop.assetDelivery.folder". By default it has none, so they all
/// come from the content server. With "desktop.assetDelivery.onMobileData" it asks before the first download.
class DesktopAssetDelivery final : public Engine::AssetDelivery {
public:
    Engine::Future<Answer> Retrieve(const std::string& name, std::function<void(float)> onProgress) override;
    Engine::Future<bool> ShowCellularDataConfirmation() override;

private:
    Engine::Task<> Deliver(std::string name, Engine::Promise<Answer> promise);
    Engine::Task<> Confirm(Engine::Promise<bool> promise);

    bool _mobileDataAllowed = false;
    Engine::Owner _tasks;
};

} // namespace Platform
