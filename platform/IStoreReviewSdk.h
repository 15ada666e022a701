#pragma once

#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace Platform {

/// The store's in-app review.
class IStoreReviewSdk {
public:
    /// Ends with the name of the error code, if there was an error.
    using Step = Engine::Task<std::optional<std::string>>;

    virtual ~IStoreReviewSdk() = default;

    virtual Step RequestReviewFlow() = 0;
    /// Shows the flow last requested, and ends when the player has left it.
    virtual Step LaunchReviewFlow() = 0;
};

} // namespace Platform
