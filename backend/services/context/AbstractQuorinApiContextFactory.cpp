#include "backend/services/context/AbstractQuorinApiContextFactory.h"

#include "backend/client/locator/QuorinServices.h"
#include "backend/services/context/EngineQuorinServicesFactory.h"
#include "backend/services/identity/EngineAuthSubsystem.h"

namespace Corvane::Quorin {

QuorinContextParts CreateContextParts(int id, TransportOrder order) {
    if (!QuorinServices::IsInitialized()) {
        QuorinServices::Initialize(std::make_unique<EngineQuorinServicesFactory>());
    }
    QuorinContextParts parts;
    parts.config = std::make_shared<QuorinConfig>(id);
    parts.communicator = std::make_unique<QuorinCommunicator>(parts.config, std::move(order));
    parts.auth = std::make_unique<EngineAuthSubsystem>(*parts.communicator, parts.config);
    parts.logReporter = std::make_unique<LogReporter>();
    return parts;
}

} // namespace Corvane::Quorin
