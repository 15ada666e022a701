#pragma once

#include "platform/IStoreReviewSdk.h"

namespace Platform {

/// A review sheet whose review goes nowhere.
class DesktopStoreReview final : public IStoreReviewSdk {
public:
    Step RequestReviewFlow() override;
    Step LaunchReviewFlow() override;
};

} // namespace Platform
