/*
 * Takes a request from its first call to its one answer. SendRequest sends at once when connected
 * and otherwise subscribes to ConnectionSucceeded, which leads back to OnCommunicatorReady. There
 * the request listens first and then goes out or takes the id of an equal earlier one. Replies
 * come in through OnMessageReceived, which either retries after a delay or ends the request
 * through InvokeCallback. Dispose is the common end: it clears the communicator pointer, after
 * which WhilePending handlers do nothing.
 */
#include "backend/client/communicator/AbstractCommunicatorRequest.h"

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <utility>

namespace Corvane::Quorin {
namespace {

constexpr std::chrono::milliseconds RETRY_DELAY_MS{1000};

// Entries of the data that the pattern does not name are ignored, so an empty pattern fits any
// data.
bool HoldsAll(const QuorinObject& data, const QuorinObject& pattern) {
    return std::ranges::all_of(pattern, [&](const QuorinObject::Entry& entry) {
        const QuorinValue* value = data.Find(entry.key);
        return value && *value == entry.value;
    });
}

} // namespace

AbstractCommunicatorRequest::AbstractCommunicatorRequest(std::string_view loggerName, std::string messageType,
                                                         std::optional<QuorinObject> data)
    : MessageType(std::move(messageType)),
      Data(std::move(data)),
      _logger(QuorinServices::LogService().GetLogger(loggerName)) {}

std::shared_ptr<AbstractCommunicatorRequest>
AbstractCommunicatorRequest::Register(QuorinCommunicator* communicator,
                                      std::shared_ptr<AbstractCommunicatorRequest> request) {
    // With a null communicator the request is still returned, and SendRequest later answers it
    // with NotReady.
    request->_communicator = communicator;
    if (communicator) {
        communicator->_requests.push_back(request);
    }
    return request;
}

void AbstractCommunicatorRequest::Request(ResponseHandler callback) {
    if (std::exchange(_sent, true)) {
        return;
    }
    _callback = std::move(callback);
    SendRequest();
}

void AbstractCommunicatorRequest::Request(QuorinObject data, ResponseHandler callback) {
    Data = std::move(data);
    Request(std::move(callback));
}

void AbstractCommunicatorRequest::Dispose() {
    // The communicator's list may hold the last reference, so without this the erase could destroy
    // the object in the middle of the method.
    const auto keepAlive = shared_from_this();
    // Taking the pointer out makes a second Dispose skip this block.
    if (QuorinCommunicator* communicator = std::exchange(_communicator, nullptr)) {
        std::erase(communicator->_requests, keepAlive);
        communicator->ConnectionSucceeded.Remove(this);
        communicator->ConnectionFailed.Remove(this);
        communicator->MessageReceived.Remove(this);
    }
    StopTasks();
    _callback = nullptr;
    _waitingForResponse = false;
    _underWay.reset();
}

bool AbstractCommunicatorRequest::CheckCommunicatorReady() const {
    return _communicator->Connected();
}

void AbstractCommunicatorRequest::OnWillReconnect() {
    _logger.Trace("Waiting for connection - {}", MessageType);
    // Removing first keeps a repeated wait from subscribing twice, which would send the request
    // twice.
    _communicator->ConnectionSucceeded.Remove(this);
    _communicator->ConnectionSucceeded.Add(this, ReadyHandler());
}

void AbstractCommunicatorRequest::OnCommunicatorReady() {
    // The subscriptions must be in place before the request goes out. Without a callback no reply
    // is listened for.
    Listen(HasCallback());
    DoSendRequest();
}

// An id of 0 marks a push. A request sent as 7 thus ends on a message of its type with id 7 or 0,
// and ignores one with id 8.
void AbstractCommunicatorRequest::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                    const QuorinObject& data, int requestId) {
    // A push of the request's type completes it too.
    if (messageType != MessageType || (requestId != 0 && requestId != _requestId)) {
        return;
    }
    // With three retries a request goes out at most four times, and the fourth ServiceOffline
    // reaches the callback.
    if (errorCode == QuorinErrorCodes::ServiceOffline && _retriesLeft > 0) {
        --_retriesLeft;
        Run(DelayedRetry());
    } else {
        InvokeCallback(errorCode, data);
    }
}

void AbstractCommunicatorRequest::Listen(bool forReply) {
    _communicator->ConnectionFailed.Remove(this);
    _communicator->ConnectionFailed.Add(this, WhilePending(&AbstractCommunicatorRequest::OnConnectionClosed));
    _communicator->MessageReceived.Remove(this);
    _waitingForResponse = forReply;
    if (forReply) {
        _communicator->MessageReceived.Add(this, WhilePending(&AbstractCommunicatorRequest::OnMessageReceived));
    }
}

void AbstractCommunicatorRequest::DoSendRequest() {
    // A mergeable request borrows the id of an equal one under way instead of sending again, so
    // the one reply answers both.
    _requestId = IsMergeable() ? FindEqualRequestId() : 0;
    if (_requestId != 0) {
        _logger.Trace("DoSendRequest - Same request found: {}, id = {}, mWaitingForResponse = {}", MessageType,
                      _requestId, _waitingForResponse ? "True" : "False");
        // Nobody waits for this one's result, and the equal request already does the work.
        if (!_waitingForResponse) {
            Dispose();
            return;
        }
    } else if (CheckCommunicatorReady()) {
        _requestId = _communicator->Client()->SendRequest(MessageType, Data);
    }
    // Still 0 when the communicator was not ready or the client gave no id; both count as not
    // sent.
    if (_requestId == 0) {
        InvokeCallback(QuorinErrorCodes::NotReady);
        return;
    }
    _underWay.emplace();
    if (!_waitingForResponse) {
        Run(DelayedDispose());
    }
}

void AbstractCommunicatorRequest::InvokeCallback(const std::string& errorCode, const QuorinObject& data) {
    // Taken out before Dispose, which clears the field. The request has then left the communicator
    // by the time the callback runs, so the callback is free to make new requests.
    const ResponseHandler callback = std::exchange(_callback, nullptr);
    Dispose();
    // An exception from the callback is logged and goes no further, so it cannot upset the code
    // that delivers replies.
    try {
        if (callback) {
            callback(errorCode, data);
        }
    } catch (...) {
        _logger.Trace("{} Callback invokation error: {}", MessageType,
                      Engine::DescribeException(std::current_exception()));
    }
}

void AbstractCommunicatorRequest::SendRequest() {
    const auto keepAlive = shared_from_this();
    if (!CheckCommunicatorValid()) {
        InvokeCallback(QuorinErrorCodes::NotReady);
        return;
    }
    if (MessageType.empty() && Data) {
        MessageType = Data->SafeGetString("t");
    }
    // Replies are matched by type, so a request without one could not be answered.
    if (MessageType.empty()) {
        InvokeCallback(QuorinErrorCodes::InvalidData);
    } else if (CheckCommunicatorReady()) {
        OnCommunicatorReady();
    } else {
        // Not being connected yet is treated like a loss that will be restored. A first send has
        // id 0 and so starts to wait, while a retry still has its old id and is answered with
        // NotReady.
        OnConnectionClosed(true);
    }
}

// What happens depends on whether the request went out. One with an id is answered with NotReady,
// since its reply cannot be counted on; one without an id waits for the next connection, or is
// disposed without a call if none will come.
void AbstractCommunicatorRequest::OnConnectionClosed(bool willRestore) {
    if (_requestId != 0) {
        _logger.Trace("Disposing request {} {}", _requestId, MessageType);
        InvokeCallback(QuorinErrorCodes::NotReady);
    } else if (willRestore) {
        _waitingForResponse = false;
        _communicator->MessageReceived.Remove(this);
        OnWillReconnect();
    } else {
        Dispose();
    }
}

/// Told before any callback hears of the reply, since a callback may make the same request again.
void AbstractCommunicatorRequest::NoteReply(int requestId) {
    // Requests that joined another carry the same id, so this matches them too.
    if (requestId == _requestId) {
        _underWay.reset();
    }
}

bool AbstractCommunicatorRequest::IsMergeable() const {
    // A request without data is matched by type alone; with data it must also hold the
    // descriptor's entries.
    return std::ranges::any_of(_communicator->MergeableRequestTypes, [&](const QuorinRequestDescriptor& descriptor) {
        return descriptor.MessageType == MessageType && (!Data || HoldsAll(*Data, descriptor.Data));
    });
}

int AbstractCommunicatorRequest::FindEqualRequestId() const {
    for (const auto& earlier : _communicator->Requests()) {
        // Only requests ahead of this one in the list can be joined, so a request never joins
        // itself and two equal ones cannot wait for each other.
        if (earlier.get() == this) {
            break;
        }
        if (earlier->_underWay && earlier->MessageType == MessageType && earlier->Data == Data) {
            return earlier->_requestId;
        }
    }
    return 0;
}

Engine::Task<> AbstractCommunicatorRequest::DelayedRetry() {
    co_await Engine::RealDelay(RETRY_DELAY_MS);
    // Goes through the full check again, since the connection may have changed during the delay.
    SendRequest();
}

/// Until the next frame, an equal request can still join this one.
Engine::Task<> AbstractCommunicatorRequest::DelayedDispose() {
    co_await Engine::NextFrame();
    Dispose();
}

} // namespace Corvane::Quorin
