#pragma once

#include "engine/core/Owner.h"
#include "framework/services/policy/PolicyAnalytics.h"

#include <glm/vec2.hpp>

namespace Corvane::Framework {

/// Reports every tap, with the objects under it, for as long as it exists.
class PolicyTapListener final : public Engine::Owner {
public:
    explicit PolicyTapListener(IPolicyTapAnalyticsTracker& analyticsTracker);

private:
    void ReportTap(glm::vec2 pixel);

    IPolicyTapAnalyticsTracker& _analyticsTracker;
};

} // namespace Corvane::Framework
