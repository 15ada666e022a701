#pragma once

#include "engine/core/Owner.h"
#include "framework/analytics/backend/IQuorinCommunicatorAnalyticsTracker.h"

namespace Corvane::Quorin {

/// Makes the analytics hub the backend's sink, from when there is a backend context until the link ends. Keep it beside
/// the hub, so that it ends first.
class QuorinAnalyticsLink final : private Engine::Owner {
public:
    using Sink = Framework::Analytics::IQuorinCommunicatorAnalyticsTracker;

    explicit QuorinAnalyticsLink(Sink& hub) { Run(Install(&hub)); }
    ~QuorinAnalyticsLink() override;

private:
    Engine::Task<> Install(Sink* hub);

    bool _installed = false;
};

} // namespace Corvane::Quorin
