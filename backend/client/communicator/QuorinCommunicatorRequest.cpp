#include "backend/client/communicator/QuorinCommunicatorRequest.h"

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/login/AuthSubsystem.h"
#include "backend/client/message/Secrets.h"

namespace Corvane::Quorin {

std::shared_ptr<AbstractCommunicatorRequest> QuorinCommunicatorRequest::Create(QuorinCommunicator* communicator,
                                                                               AuthSubsystem* authSubsystem,
                                                                               std::string messageType,
                                                                               std::optional<QuorinObject> data) {
    return Register(communicator, std::shared_ptr<QuorinCommunicatorRequest>(new QuorinCommunicatorRequest(
                                      authSubsystem, std::move(messageType), std::move(data))));
}

QuorinCommunicatorRequest::QuorinCommunicatorRequest(AuthSubsystem* authSubsystem, std::string messageType,
                                                     std::optional<QuorinObject> data)
    : AbstractCommunicatorRequest("QuorinCommunicatorRequest", std::move(messageType), std::move(data)),
      _authSubsystem(authSubsystem) {}

void QuorinCommunicatorRequest::Dispose() {
    if (_authSubsystem) {
        _authSubsystem->LoginSucceeded.Remove(this);
    }
    AbstractCommunicatorRequest::Dispose();
}

bool QuorinCommunicatorRequest::CheckCommunicatorValid() const {
    return _communicator && !(MessageType == "room.leave" && _communicator->RoomJoined() == false);
}

bool QuorinCommunicatorRequest::CheckCommunicatorReady() const {
    return _communicator->LoggedIn();
}

void QuorinCommunicatorRequest::OnWillReconnect() {
    if (!_communicator->AllowRequestsToWaitForLogin || !_authSubsystem) {
        InvokeCallback(QuorinErrorCodes::NotReady);
        return;
    }
    _logger.Trace("Waiting for login - {} - {}", MessageType, Data ? MaskSecrets(*Data).ToJSONString() : "");
    _authSubsystem->LoginSucceeded.Remove(this);
    _authSubsystem->LoginSucceeded.Add(this, ReadyHandler());
}

void QuorinCommunicatorRequest::OnCommunicatorReady() {
    const bool leavesRoom = MessageType == "room.leave";
    const bool needsRoom = MessageType.starts_with("room.") && MessageType != "room.join" && !leavesRoom;
    _waitingForRoomJoined = needsRoom && _communicator->RoomJoined() != true;
    Listen((HasCallback() || _waitingForRoomJoined) && !leavesRoom);
    if (!_waitingForRoomJoined) {
        DoSendRequest();
    }
}

void QuorinCommunicatorRequest::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                  const QuorinObject& data, int requestId) {
    if (!_waitingForRoomJoined || _communicator->RoomJoined() != true) {
        AbstractCommunicatorRequest::OnMessageReceived(messageType, errorCode, data, requestId);
        return;
    }
    _logger.Trace("OnMessageReceived - Room joined. Send {}, id = {}", MessageType, RequestId());
    _waitingForRoomJoined = false;
    DoSendRequest();
}

} // namespace Corvane::Quorin
