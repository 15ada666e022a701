/*
 * Chooses the kind of request at the moment it is made, not when the factory is, so one factory
 * serves before, during and after the login.
 */
#include "backend/services/api/RequestFactory.h"

#include "backend/client/communicator/QuorinCommunicatorRequest.h"
#include "backend/client/communicator/UnauthorizedRequest.h"
#include "backend/client/login/AuthSubsystem.h"
#include "engine/core/Ref.h"

namespace Corvane::Quorin {

RequestFactoryMethod MakeRequestFactory(QuorinCommunicator& communicator, AuthSubsystem& auth) {
    return [communicator = Engine::Ref(&communicator), auth = Engine::Ref(&auth)](std::string messageType,
                                                                                  QuorinObject data) {
        // With batch mode on and no login yet, the request is an UnauthorizedRequest. Once logged
        // in, or with batch mode off, it is a QuorinCommunicatorRequest, which also gets the
        // AuthSubsystem.
        if (communicator && communicator->BatchMode() && !communicator->LoggedIn()) {
            return UnauthorizedRequest::Create(communicator.Get(), std::move(messageType), std::move(data));
        }
        return QuorinCommunicatorRequest::Create(communicator.Get(), auth.Get(), std::move(messageType),
                                                 std::move(data));
    };
}

} // namespace Corvane::Quorin
