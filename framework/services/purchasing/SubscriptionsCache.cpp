/*
 * Keeps the set of active subscription ids in SharedPrefs as one text joined by semicolons, which
 * Load splits and Update rewrites from the service's answers, so an id must not contain a
 * semicolon.
 */
#include "framework/services/purchasing/SubscriptionsCache.h"

#include "engine/core/Strings.h"
#include "framework/services/runtime/SharedPrefs.h"

#include <fmt/ranges.h>

namespace Corvane::Framework {
namespace {
constexpr auto ActiveSubscriptionsKey = "Corvane.IAP.ActiveSubscriptions";
}

void SubscriptionsCache::Load() {
    _active.clear();
    if (const std::string stored = SharedPrefs::GetString(ActiveSubscriptionsKey, ""); !stored.empty()) {
        for (const std::string_view id : Engine::Split(stored, ';')) {
            _active.emplace(id);
        }
    }
}

void SubscriptionsCache::Update(const IPlatformPurchasingService& service) {
    // Starting from the registered ids drops loaded ones that are no longer registered.
    _active = _all;
    std::erase_if(_active, [&](const std::string& id) { return !service.CheckSubscriptionActive(id); });
    Save();
}

void SubscriptionsCache::Save() const {
    SharedPrefs::SetString(ActiveSubscriptionsKey, fmt::to_string(fmt::join(_active, ";")));
}

} // namespace Corvane::Framework
