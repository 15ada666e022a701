#pragma once

#include "backend/services/api/QuorinApiModule.h"

#include <string>

namespace Corvane::Quorin {

/// The room that users play together in. A broadcast or an event waits until a room is joined.
class QuorinApiModuleRoom final : public QuorinApiModule {
public:
    explicit QuorinApiModuleRoom(AbstractQuorinApiService& service);
    /// These two have no error code, so they are called on success only.
    using JoinCallback = std::function<void()>;
    using LeaveCallback = std::function<void()>;
    using BroadcastCallback = Callback<std::string>;
    using EventCallback = Callback<>;

    /// The error code and the id of the user who left.
    Engine::Event<const std::string&, int> Left;
    /// The error code.
    Engine::Event<const std::string&> Dead;

    bool Join(const std::string& typeID, int roomID, JoinCallback callback = nullptr);
    bool Leave(LeaveCallback callback = nullptr);
    bool Broadcast(const std::string& msg, BroadcastCallback callback = nullptr);
    bool Event(const std::string& actionID, EventCallback callback = nullptr);

private:
    void OnLeaveReply(const std::string& errorCode);

    Engine::Event<const std::string&> _leaveReplied;
    LeaveCallback _leaveCallback; ///< Of the latest Leave.
};

} // namespace Corvane::Quorin
