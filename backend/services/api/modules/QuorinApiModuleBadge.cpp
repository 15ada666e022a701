/*
 * Requests the badges without parameters and reads the reply's "list" into records.
 */
#include "backend/services/api/modules/QuorinApiModuleBadge.h"

namespace Corvane::Quorin {

bool QuorinApiModuleBadge::Get(GetCallback callback) {
    return Send("badge.get", {}, std::move(callback), ErrorCode, "list");
}

} // namespace Corvane::Quorin
