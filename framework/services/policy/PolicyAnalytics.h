#pragma once

#include "engine/core/Json.h"

namespace Corvane::Framework {

class IPolicyAnalyticsTracker {
public:
    virtual ~IPolicyAnalyticsTracker() = default;

    virtual void TrackPolicyShown() = 0;
    virtual void TrackPolicyApproved() = 0;
    virtual void TrackPolicyTermsPressed() = 0;
};

/// A policy tracker that also implements this hears of every tap made before the approval.
class IPolicyTapAnalyticsTracker {
public:
    virtual ~IPolicyTapAnalyticsTracker() = default;

    virtual void TrackPolicyTap(const Engine::Json& tapInfo) = 0;
};

class IStoreReviewAnalyticsTracker {
public:
    virtual ~IStoreReviewAnalyticsTracker() = default;

    virtual void TrackStoreReview() = 0;
};

} // namespace Corvane::Framework
