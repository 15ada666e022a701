#pragma once

#include "backend/client/communicator/AbstractCommunicatorRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Quorin {

class AuthSubsystem;

/// Makes a request, and leaves it to the caller to send it.
using RequestFactoryMethod =
    std::function<std::shared_ptr<AbstractCommunicatorRequest>(std::string messageType, QuorinObject data)>;

/// Its requests wait for the login, except those made while the login's own batch is open: they go out in that batch.
RequestFactoryMethod MakeRequestFactory(QuorinCommunicator& communicator, AuthSubsystem& auth);

} // namespace Corvane::Quorin
