/*
 * Adds the user to the queue for a type of room or removes them from it; the callbacks get an
 * error code only, and the room itself is announced through Start.
 */
#include "backend/services/api/modules/QuorinApiModuleMatchmaking.h"

namespace Corvane::Quorin {

QuorinApiModuleMatchmaking::QuorinApiModuleMatchmaking(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("matchmaking.start", Start, ErrorCode, "roomID", "users");
}

bool QuorinApiModuleMatchmaking::Add(const std::string& typeID, AddCallback callback) {
    return Send("matchmaking.add", {{"typeID", typeID}}, std::move(callback), ErrorCode);
}

bool QuorinApiModuleMatchmaking::Remove(RemoveCallback callback) {
    return Send("matchmaking.remove", {}, std::move(callback), ErrorCode);
}

} // namespace Corvane::Quorin
