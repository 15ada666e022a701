#pragma once

#include "backend/client/locator/ILogService.h"
#include "backend/client/message/QuorinObject.h"
#include "engine/core/Owner.h"
#include "engine/core/RealTimeHold.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Quorin {

class QuorinCommunicator;

/// One request to the backend. Once made, it waits until it can be sent, joins an equal request that is under way,
/// retries while the service is offline, and calls its callback at most once. The communicator keeps it until then, so
/// the caller need not. A lost connection drops it without a call. For the main thread.
class AbstractCommunicatorRequest : public Engine::Owner,
                                    public std::enable_shared_from_this<AbstractCommunicatorRequest> {
public:
    /// The data is empty when the reply has none, and with the codes that the request gives itself.
    using ResponseHandler = std::function<void(const std::string& errorCode, const QuorinObject& data)>;

    static constexpr int RETRIES_COUNT = 3;

    /// When empty, it is taken from the "t" of the data.
    std::string MessageType;
    std::optional<QuorinObject> Data;

    /// Sends the request. A second call sends nothing and keeps the first callback.
    void Request(ResponseHandler callback = nullptr);
    void Request(QuorinObject data, ResponseHandler callback);

    /// Leaves the communicator, without a call of the callback.
    virtual void Dispose();

    /// The id under which it went out, or that of the request it joined; 0 before.
    int RequestId() const { return _requestId; }

protected:
    AbstractCommunicatorRequest(std::string_view loggerName, std::string messageType, std::optional<QuorinObject> data);

    /// Hands a new request to the communicator, which may be null.
    static std::shared_ptr<AbstractCommunicatorRequest> Register(QuorinCommunicator* communicator,
                                                                 std::shared_ptr<AbstractCommunicatorRequest> request);

    virtual bool CheckCommunicatorValid() const { return _communicator != nullptr; }
    virtual bool CheckCommunicatorReady() const;
    virtual void OnWillReconnect();
    virtual void OnCommunicatorReady();
    virtual void OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                   const QuorinObject& data, int requestId);

    /// A handler that calls the method unless the request has been disposed, and keeps it alive through the call.
    template <class... Args>
    auto WhilePending(void (AbstractCommunicatorRequest::*method)(Args...)) {
        return [this, method](Args... args) {
            if (const auto keepAlive = shared_from_this(); _communicator) {
                (this->*method)(args...);
            }
        };
    }
    auto ReadyHandler() { return WhilePending(&AbstractCommunicatorRequest::OnCommunicatorReady); }

    /// Replaces the request's subscriptions with those of one that is ready to go out.
    void Listen(bool forReply);
    bool HasCallback() const { return _callback != nullptr; }
    void DoSendRequest();
    void InvokeCallback(const std::string& errorCode, const QuorinObject& data = {});

    QuorinCommunicator* _communicator = nullptr; ///< Null once disposed.
    const Logger _logger;

private:
    friend class QuorinCommunicator;

    void SendRequest();
    void OnConnectionClosed(bool willRestore);
    void NoteReply(int requestId);
    bool IsMergeable() const;
    int FindEqualRequestId() const;
    Engine::Task<> DelayedRetry();
    Engine::Task<> DelayedDispose();

    ResponseHandler _callback;
    int _requestId = 0;
    int _retriesLeft = RETRIES_COUNT;
    bool _sent = false;
    bool _waitingForResponse = false;
    /// Present from the sending until the reply, which is as long as another request can join this one.
    std::optional<Engine::RealTimeHold> _underWay;
};

} // namespace Corvane::Quorin
