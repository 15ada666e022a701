#pragma once

#include "framework/services/purchasing/IPlatformPurchasingService.h"

#include <set>
#include <string>

namespace Corvane::Framework {

/// Remembers which subscriptions were active, to answer for the store until it has started.
class SubscriptionsCache {
public:
    void RegisterSubscription(const std::string& productId) { _all.insert(productId); }
    bool CheckSubscriptionActive(const std::string& productId) const { return _active.contains(productId); }

    void Load();
    /// Asks the store about every registered subscription, and saves the answers.
    void Update(const IPlatformPurchasingService& service);

private:
    void Save() const;

    std::set<std::string> _all;
    std::set<std::string> _active;
};

} // namespace Corvane::Framework
