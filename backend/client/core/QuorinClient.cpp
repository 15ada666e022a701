#include "backend/client/core/QuorinClient.h"

#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/message/Secrets.h"
#include "engine/core/MainThread.h"

#include <fmt/format.h>

#include <utility>

namespace Corvane::Quorin {
namespace {

Engine::Seconds Since(std::chrono::steady_clock::time_point stamp) {
    return std::chrono::steady_clock::now() - stamp;
}

QuorinObject& DataOf(QuorinObject& message) {
    QuorinValue& data = message["data"];
    QuorinObject* object = data.As<QuorinObject>();
    return object ? *object : data.Emplace<QuorinObject>();
}

} // namespace

QuorinClient::QuorinClient(std::shared_ptr<QuorinConfig> config, TransportOrder order)
    : _config(std::move(config)),
      _order(std::move(order)),
      _analytics(QuorinServices::Analytics().GetTracker(_config->ContextId)),
      _logger(QuorinServices::LogService().GetLogger("QuorinClient")),
      _responseMonitor(_analytics) {}

QuorinClient::~QuorinClient() {
    if (_transport) {
        _transport->Dispose();
    }
}

auto QuorinClient::ReportFailureOf(std::string_view event, std::string tracePrefix, QuorinObject properties) const {
    return [this, event, tracePrefix = std::move(tracePrefix),
            properties = std::move(properties)](const std::exception_ptr& error) {
        _logger.Trace("{}{} invocation error: {}", tracePrefix, event, Engine::DescribeException(error));
        _analytics->TrackError(fmt::format("{} invocation error", event), error, properties);
    };
}

void QuorinClient::Connect() {
    // An attempt that is under way stands for the first of the new order.
    _transportsLeft = _order(*_config);
    if (!_transport || !_transport->Started()) {
        StartNextTransport();
    } else if (!_transportsLeft.empty()) {
        _transportsLeft.pop_front();
    }
}

void QuorinClient::Disconnect() {
    const auto keepAlive = shared_from_this();
    AnnounceDrop(DropTransport());
    ConnectionClosed.RaiseReporting(ReportFailureOf("ConnectionClosed"));
}

void QuorinClient::Dispose() {
    AnnounceDrop(DropTransport());
}

int QuorinClient::SendRequest(std::string_view messageType, std::optional<QuorinObject> data) {
    QuorinObject message{{"t", messageType}};
    if (data) {
        message["data"] = std::move(*data);
    }
    return SendRequest(std::move(message));
}

int QuorinClient::SendRequest(QuorinObject message) {
    if (!Connected()) {
        return 0;
    }
    const int id = ++_lastRequestId;
    message["id"] = id;
    AddIdentity(message);
    if (!_batch) {
        DoSendRequest(std::move(message));
        return id;
    }
    _batch->push_back(std::move(message));
    if (_batch->size() >= MAX_BATCH_SIZE) {
        FlushBatchedRequests();
    }
    return id;
}

void QuorinClient::SetBatchMode(bool on) {
    if (on == BatchMode()) {
        return;
    }
    _logger.Trace("BatchMode = {}", on ? "True" : "False");
    if (on) {
        _batch.emplace();
    } else {
        FlushBatchedRequests();
        _batch.reset();
    }
}

Engine::Seconds QuorinClient::CurrentRequestElapsed() const {
    return _serverReactionStart ? Since(*_serverReactionStart) : 0s;
}

bool QuorinClient::ConnectedOver(TransportProtocol protocol) const {
    return Connected() && _transport->Info().Protocol == protocol;
}

bool QuorinClient::StartNextTransport() {
    if (_transportsLeft.empty()) {
        return false;
    }
    const std::optional<TransportProtocol> dropped = DropTransport();
    _transport = _transportsLeft.front()(_config, _analytics);
    _transportsLeft.pop_front();
    ListenTo(*_transport);
    _connecting.emplace();
    _connectionStart = std::chrono::steady_clock::now();
    _transport->Connect();
    AnnounceDrop(dropped); // Last, so that a handler can call off the new attempt.
    return true;
}

void QuorinClient::ListenTo(Transport& transport) {
    // Takes a report from any thread to the main one, where it is ignored unless the transport is still the current.
    const auto report = [client = weak_from_this(), source = transport.weak_from_this()](auto handle) {
        Engine::MainThread::Post([client, source, handle = std::move(handle)] {
            if (const auto self = client.lock(); self && self->_transport && self->_transport == source.lock()) {
                handle(*self);
            }
        });
    };
    transport.ConnectionOpenedHandler = [report](Transport&) {
        report([](QuorinClient& self) { self.OnTransportConnectionOpened(); });
    };
    transport.ConnectionClosedHandler = [report](Transport& closed) {
        report([verified = closed.ConnectionVerified()](QuorinClient& self) {
            self.OnTransportConnectionClosed(verified);
        });
    };
    transport.MessageReceivedHandler = [report](QuorinObject message) {
        report([message = std::move(message)](QuorinClient& self) { self.ProcessMessage(message); });
    };
}

std::optional<TransportProtocol> QuorinClient::DropTransport() {
    _loggedIn = false;
    _connectionId.clear();
    _analytics->PingTime = 0s;
    _analytics->ServerReaction = 0s;
    _responseMonitor.Stop();
    _connecting.reset();
    const std::shared_ptr<Transport> dropped = std::exchange(_transport, nullptr);
    if (!dropped) {
        return std::nullopt;
    }
    dropped->Dispose();
    return dropped->Info().Protocol;
}

void QuorinClient::AnnounceDrop(std::optional<TransportProtocol> dropped) {
    const auto keepAlive = shared_from_this();
    if (dropped == TransportProtocol::Kcp) {
        UdpConnectionFailed.RaiseGuarded();
    }
    if (dropped) {
        ConnectionDisrupted.RaiseGuarded();
    }
}

void QuorinClient::OnTransportConnectionOpened() {
    _connecting.reset();
    const Engine::Seconds elapsed = Since(_connectionStart);
    _analytics->ConnectionEstablishmentTime = elapsed;
    if (_transport->Info().Protocol == TransportProtocol::Kcp) {
        _analytics->UdpConnectionTime = elapsed;
    }
    ConnectionOpened.RaiseReporting(ReportFailureOf("ConnectionOpened"));
}

void QuorinClient::OnTransportConnectionClosed(bool verified) {
    // Once the server has answered on a transport, whether to connect again is for the communicator to decide.
    if (verified || !StartNextTransport()) {
        Disconnect();
    }
}

void QuorinClient::AddIdentity(QuorinObject& message) const {
    // The server reads the key from the first message of a batch only.
    if (!_loggedIn && (!_batch || _batch->empty())) {
        DataOf(message)["ckey"] = _config->ClientKey();
    }
    if (!_config->DebugId.empty()) {
        DataOf(message)["debugID"] = _config->DebugId;
    }
}

void QuorinClient::DoSendRequest(QuorinObject message) {
    _logger.Trace("SendRequest - {}", MaskSecrets(message).ToJSONString());
    _serverReactionStart = std::chrono::steady_clock::now();
    _responseMonitor.Add(message.SafeGetValue<int>("id"), message.SafeGetString("t"));
    _transport->SendMessage(std::move(message));
}

void QuorinClient::FlushBatchedRequests() {
    std::vector<QuorinObject> messages = std::exchange(*_batch, {});
    if (messages.empty() || !Connected()) {
        return;
    }
    if (messages.size() == 1) {
        DoSendRequest(std::move(messages.front()));
        return;
    }
    for (const QuorinObject& message : messages) {
        _logger.Trace("Request batched - {}", MaskSecrets(message).ToJSONString());
    }
    _logger.Trace("DoSendBatch - {} items", messages.size());
    _transport->SendBatch(std::move(messages));
}

void QuorinClient::ProcessMessage(const QuorinObject& message) {
    _analytics->ServerReaction = CurrentRequestElapsed();
    const std::string type = message.SafeGetString("t");
    const std::string errorCode = message.SafeGetString("errorCode");
    const int id = message.SafeGetValue<int>("id");
    const QuorinObject* data = message.FindObject("data");
    _responseMonitor.Remove(id, type);
    _logger.Trace("[{}] ProcessMessage - {} - {} {} {}", _connectionId, id, type, errorCode,
                  data ? MaskSecrets(*data).ToPlatformJSONString() : "");

    if (!_loggedIn && type == "user.login") {
        ProcessLoginResponse(errorCode, data);
    }
    if (MessageReceived.IsEmpty()) {
        _logger.Trace("[{}] ProcessMessage - no MessageReceived listeners", _connectionId);
    }
    const auto onError =
        ReportFailureOf("MessageReceived", fmt::format("[{}] ProcessMessage - {} - ", _connectionId, type),
                        {{"messageType", type}, {"errorCode", errorCode}});
    MessageReceived.RaiseReporting(onError, type, errorCode, data, id);

    if (const int ackId = message.SafeGetValue<int>("ackID"); ackId > 0) {
        SendRequest("ack.ack", QuorinObject{{"ackID", ackId}});
    }
}

void QuorinClient::ProcessLoginResponse(const std::string& errorCode, const QuorinObject* data) {
    const std::string prefix = fmt::format("[{}] ProcessMessage - ", _connectionId);
    if (errorCode != QuorinErrorCodes::Ok && errorCode != QuorinErrorCodes::AlreadyLoggedIn) {
        _logger.Trace("{}Login Failed", prefix);
        LoginFailed.RaiseReporting(ReportFailureOf("LoginFailed", prefix), errorCode);
        return;
    }
    _logger.Trace("{}Login Succeeded", prefix);
    _loggedIn = true;
    _transport->SetLoggedIn(true);
    _connectionId = data ? data->SafeGetString("connectionID") : "";
    LoginSucceeded.RaiseReporting(ReportFailureOf("LoginSucceeded", prefix));
}

} // namespace Corvane::Quorin
