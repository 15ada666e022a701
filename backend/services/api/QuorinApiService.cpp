/*
 * Completes the typed API by adding its mergeable request types to the communicator while the
 * service is constructed.
 */
#include "backend/services/api/QuorinApiService.h"

namespace Corvane::Quorin {

QuorinApiService::QuorinApiService(QuorinCommunicator& communicator, AuthSubsystem& auth)
    : AbstractQuorinApiService(communicator, auth) {
    InitMergeableRequestTypes();
}

void QuorinApiService::InitMergeableRequestTypes() {
    // Each type is added with an empty second part. A type outside the list, such as
    // "badgeV2.get", is not added here.
    for (const char* messageType :
         {"attr.get", "attr.getAll", "attr.getMulti", "attr.getPrivate", "attr.getPublic", "badge.get", "graph.get",
          "logic.get", "vars.getAll", "leaderboard.get", "leaderboard.place", "chat.last", "clan.last", "clan.get",
          "clan.info", "clan.search"}) {
        AddMergeableRequestType({messageType, {}});
    }
}

} // namespace Corvane::Quorin
