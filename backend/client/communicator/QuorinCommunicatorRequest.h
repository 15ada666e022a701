#pragma once

#include "backend/client/communicator/AbstractCommunicatorRequest.h"
#include "engine/core/Ref.h"

namespace Corvane::Quorin {

class AuthSubsystem;

/// A request that waits for the login, and for a joined room when it is about one.
class QuorinCommunicatorRequest final : public AbstractCommunicatorRequest {
public:
    static std::shared_ptr<AbstractCommunicatorRequest> Create(QuorinCommunicator* communicator,
                                                               AuthSubsystem* authSubsystem, std::string messageType,
                                                               std::optional<QuorinObject> data = std::nullopt);

    void Dispose() override;

    bool WaitingForRoomJoined() const { return _waitingForRoomJoined; }

private:
    QuorinCommunicatorRequest(AuthSubsystem* authSubsystem, std::string messageType, std::optional<QuorinObject> data);

    bool CheckCommunicatorValid() const override;
    bool CheckCommunicatorReady() const override;
    void OnWillReconnect() override;
    void OnCommunicatorReady() override;
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                           int requestId) override;

    Engine::Ref<AuthSubsystem> _authSubsystem;
    bool _waitingForRoomJoined = false;
};

} // namespace Corvane::Quorin
