#pragma once

#include "engine/core/Future.h"

#include <functional>
#include <string>

namespace Engine {

/// The store's service that delivers bundles which were published along with the app.
class AssetDelivery {
public:
    enum class Status { Available, WaitingForWifi, Failed };

    struct Answer {
        Status status = Status::Failed;
        std::string archive;
        std::string errorCode;
    };

    virtual ~AssetDelivery() = default;

    /// `onProgress` is told on the main thread how much has arrived, from 0 to 1.
    virtual Future<Answer> Retrieve(const std::string& name, std::function<void(float)> onProgress) = 0;

    /// Asks the user to allow downloads over mobile data. After a yes, Retrieve no longer waits for Wi-Fi.
    virtual Future<bool> ShowCellularDataConfirmation() = 0;
};

} // namespace Engine
