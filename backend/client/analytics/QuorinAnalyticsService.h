#pragma once

#include "backend/client/analytics/QuorinAnalyticsTracker.h"

#include <map>
#include <memory>
#include <mutex>

namespace Corvane::Quorin {

class IQuorinAnalyticsService {
public:
    virtual ~IQuorinAnalyticsService() = default;

    /// The one tracker of that context, made on first use. For any thread.
    virtual std::shared_ptr<QuorinAnalyticsTracker> GetTracker(int contextId) = 0;

    /// Installs the hub, on the main thread. A hub that ends while frames still run must first put null in its place.
    virtual void SetTracker(IQuorinCommunicatorAnalyticsTracker* externalTracker) = 0;
};

/// Keeps a tracker for each context and connects them all to the application's analytics hub.
class QuorinAnalyticsService final : public IQuorinAnalyticsService {
public:
    explicit QuorinAnalyticsService(std::shared_ptr<IQuorinErrorsTracker> errorsTracker = nullptr)
        : _errorsTracker(std::move(errorsTracker)) {}

    std::shared_ptr<QuorinAnalyticsTracker> GetTracker(int contextId) override;
    void SetTracker(IQuorinCommunicatorAnalyticsTracker* externalTracker) override;

private:
    const std::shared_ptr<IQuorinErrorsTracker> _errorsTracker;
    std::mutex _mutex;
    IQuorinCommunicatorAnalyticsTracker* _externalTracker = nullptr;
    std::map<int, std::shared_ptr<QuorinAnalyticsTracker>> _trackers;
};

} // namespace Corvane::Quorin
