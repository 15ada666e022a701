/*
 * Connects two pushed messages to the module's events on construction, and fetches the badge list
 * on request.
 */
#include "backend/services/api/modules/QuorinApiModuleBadgeV2.h"

namespace Corvane::Quorin {

QuorinApiModuleBadgeV2::QuorinApiModuleBadgeV2(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    // The keys follow the order of the event's arguments, one for each. The error code is not
    // among them, so handlers do not see it.
    OnPush("badgeV2.level", Level, "id", "level");
    OnPush("badgeV2.progress", Progress, "id", "level", "progress");
}

bool QuorinApiModuleBadgeV2::Get(GetCallback callback) {
    return Send("badgeV2.get", {}, std::move(callback), ErrorCode, "list");
}

} // namespace Corvane::Quorin
