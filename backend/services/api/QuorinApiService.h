/*
 * Gathers the modules into one object that shares a communicator and a request factory. The base
 * class is constructed first, then the modules in the order of their declaration, and each enters
 * itself in the base's list. The constructor's body runs last and adds the mergeable request
 * types.
 */
#pragma once

#include "backend/services/api/AbstractQuorinApiService.h"
#include "backend/services/api/modules/QuorinApiModuleAck.h"
#include "backend/services/api/modules/QuorinApiModuleAction.h"
#include "backend/services/api/modules/QuorinApiModuleBadge.h"
#include "backend/services/api/modules/QuorinApiModuleBadgeV2.h"
#include "backend/services/api/modules/QuorinApiModuleChat.h"
#include "backend/services/api/modules/QuorinApiModuleClan.h"
#include "backend/services/api/modules/QuorinApiModuleGraph.h"
#include "backend/services/api/modules/QuorinApiModuleLeaderboard.h"
#include "backend/services/api/modules/QuorinApiModuleLogic.h"
#include "backend/services/api/modules/QuorinApiModuleMatchmaking.h"
#include "backend/services/api/modules/QuorinApiModuleProxy.h"
#include "backend/services/api/modules/QuorinApiModuleRoom.h"
#include "backend/services/api/modules/QuorinApiModuleUserAttr.h"
#include "backend/services/api/modules/QuorinApiModuleVars.h"

namespace Corvane::Quorin {

/// The typed API of this game's backend: one module for each area of the server.
class QuorinApiService final : public AbstractQuorinApiService {
public:
    QuorinApiService(QuorinCommunicator& communicator, AuthSubsystem& auth);

    // The modules take *this while the service is still being constructed. That works because they
    // use only the base, which is complete by then; they are also destroyed before it. Their order
    // here is the order in which TryGetModule searches.
    QuorinApiModuleAction Action{*this};
    QuorinApiModuleBadge Badge{*this};
    // Its constructor already subscribes to pushed messages, so it needs the base's communicator
    // at that moment.
    QuorinApiModuleBadgeV2 BadgeV2{*this};
    QuorinApiModuleLogic Logic{*this};
    QuorinApiModuleMatchmaking Matchmaking{*this};
    QuorinApiModuleUserAttr UserAttr{*this};
    QuorinApiModuleVars Vars{*this};
    QuorinApiModuleRoom Room{*this};
    QuorinApiModuleLeaderboard Leaderboard{*this};
    QuorinApiModuleAck Ack{*this};
    QuorinApiModuleGraph Graph{*this};
    QuorinApiModuleChat Chat{*this};
    QuorinApiModuleClan Clan{*this};
    QuorinApiModuleProxy Proxy{*this};

private:
    void InitMergeableRequestTypes();
};

} // namespace Corvane::Quorin
