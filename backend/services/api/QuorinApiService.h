#pragma once

#include "backend/services/api/AbstractQuorinApiService.h"
#include "backend/services/api/modules/QuorinApiModuleAck.h"
#include "backend/services/api/modules/QuorinApiModuleAction.h"
#include "backend/services/api/modules/QuorinApiModuleProxy.h"
#include "backend/services/api/modules/QuorinApiModuleUserAttr.h"
#include "backend/services/api/modules/QuorinApiModuleVars.h"

namespace Corvane::Quorin {

/// The typed API of this game's backend: one module for each area of the server.
class QuorinApiService final : public AbstractQuorinApiService {
public:
    QuorinApiService(QuorinCommunicator& communicator, AuthSubsystem& auth);

    QuorinApiModuleAction Action{*this};
    QuorinApiModuleUserAttr UserAttr{*this};
    QuorinApiModuleVars Vars{*this};
    QuorinApiModuleAck Ack{*this};
    QuorinApiModuleProxy Proxy{*this};

private:
    void InitMergeableRequestTypes();
};

} // namespace Corvane::Quorin
