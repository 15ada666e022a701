#pragma once

#include "backend/client/communicator/AbstractCommunicatorRequest.h"

namespace Corvane::Quorin {

/// A request that goes out as soon as there is a connection, logged in or not.
class UnauthorizedRequest final : public AbstractCommunicatorRequest {
public:
    static std::shared_ptr<AbstractCommunicatorRequest>
    Create(QuorinCommunicator* communicator, std::string messageType, std::optional<QuorinObject> data = std::nullopt) {
        return Register(communicator, std::shared_ptr<UnauthorizedRequest>(
                                          new UnauthorizedRequest(std::move(messageType), std::move(data))));
    }

private:
    UnauthorizedRequest(std::string messageType, std::optional<QuorinObject> data)
        : AbstractCommunicatorRequest("AbstractCommunicatorRequest", std::move(messageType), std::move(data)) {}
};

} // namespace Corvane::Quorin
