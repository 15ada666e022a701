/*
 * Sends the room requests and publishes what happens in the room. Join and Leave call back without
 * an error code, so this code checks the code first and stays silent on failure. The reply to
 * Leave comes back through _leaveReplied to OnLeaveReply, which finds the callback in
 * _leaveCallback.
 */
#include "backend/services/api/modules/QuorinApiModuleRoom.h"

#include "backend/client/core/QuorinErrorCodes.h"

namespace Corvane::Quorin {

QuorinApiModuleRoom::QuorinApiModuleRoom(AbstractQuorinApiService& service) : QuorinApiModule(service) {
    OnPush("room.left", Left, ErrorCode, "userID");
    OnPush("room.dead", Dead, ErrorCode);
    // A request to leave does not wait for its reply, so that is picked up like a push.
    OnPush("room.leave", _leaveReplied, ErrorCode);
    _leaveReplied.Add(this, &QuorinApiModuleRoom::OnLeaveReply);
}

bool QuorinApiModuleRoom::Join(const std::string& typeID, int roomID, JoinCallback callback) {
    const auto onReply = [callback = std::move(callback)](const std::string& errorCode, const QuorinObject&) {
        // Being in a room already counts as success; after any other error the callback is not
        // called.
        if (callback && (errorCode == QuorinErrorCodes::Ok || errorCode == QuorinErrorCodes::AlreadyInRoom)) {
            callback();
        }
    };
    return SendRequest("room.join", {{"typeID", typeID}, {"roomID", roomID}}, onReply);
}

bool QuorinApiModuleRoom::Leave(LeaveCallback callback) {
    // Stored before the request goes out, so that the reply finds it. A second Leave before the
    // first reply replaces the earlier callback, which is then not called.
    _leaveCallback = std::move(callback);
    return SendRequest("room.leave", {}, nullptr);
}

bool QuorinApiModuleRoom::Broadcast(const std::string& msg, BroadcastCallback callback) {
    return Send("room.broadcast", {{"msg", msg}}, std::move(callback), ErrorCode, "msg");
}

bool QuorinApiModuleRoom::Event(const std::string& actionID, EventCallback callback) {
    return Send("room.event", {{"actionID", actionID}}, std::move(callback), ErrorCode);
}

void QuorinApiModuleRoom::OnLeaveReply(const std::string& errorCode) {
    // Emptied before the call, so the callback may start another Leave without losing the new
    // callback. After an error it is dropped as well.
    const LeaveCallback callback = std::exchange(_leaveCallback, nullptr);
    if (callback && errorCode == QuorinErrorCodes::Ok) {
        callback();
    }
}

} // namespace Corvane::Quorin
