#include "backend/client/communicator/QuorinCommunicator.h"

#include "backend/client/communicator/AbstractCommunicatorRequest.h"
#include "backend/client/communicator/ConnectionAnalytics.h"
#include "backend/client/communicator/NoData.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/locator/PackageInfo.h"
#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Corvane::Quorin {
namespace {

constexpr std::chrono::milliseconds RETRY_INIT_CLIENT_DELAY = 500ms; ///< For each attempt so far.
constexpr std::chrono::milliseconds RETRY_INIT_CLIENT_MIN_DELAY = 500ms;
constexpr std::chrono::milliseconds RETRY_INIT_CLIENT_MAX_DELAY = 10s;
constexpr int RETRY_INIT_CLIENT_RANDOM_DELAY = 500; ///< In milliseconds.

} // namespace

QuorinCommunicator::QuorinCommunicator(std::shared_ptr<QuorinConfig> config, TransportOrder order)
    : InstanceId(Engine::Random::Range(0, std::numeric_limits<int>::max())),
      _config(std::move(config)),
      _order(std::move(order)),
      _analytics(QuorinServices::Analytics().GetTracker(_config->ContextId)),
      _logger(QuorinServices::LogService().GetLogger("QuorinCommunicator")) {
    _logger.Trace("PACKAGE VERSION: {}", PackageInfo::VERSION_NAME);
}

QuorinCommunicator::~QuorinCommunicator() {
    for (const auto& request : std::exchange(_requests, {})) {
        request->Dispose();
    }
}

template <class... Args>
void QuorinCommunicator::RaiseEvent(std::string_view name, const Engine::Event<Args...>& event,
                                    const auto&... args) const {
    const auto onError = [name, logger = _logger, id = InstanceId](const std::exception_ptr& error) {
        logger.Trace("({}) RaiseEvent - Error in the handler {}: {}", id, name, Engine::DescribeException(error));
    };
    event.RaiseReporting(onError, args...);
}

void QuorinCommunicator::Start() {
    if (!QuorinServices::InternetReachabilityProvider().IsInternetAvailable()) {
        _logger.Information("Internet is not available");
        RaiseEvent("ConnectionFailed", ConnectionFailed, false);
        return;
    }
    InitClient();
}

void QuorinCommunicator::InitClient() {
    _delayedInit.Stop();
    if (LoggedIn()) {
        _logger.Warning("({}) InitClient - already logged in", InstanceId);
        return;
    }
    if (!_client) {
        CreateClient();
    }
    if (!_client->Connected()) {
        _disconnecting = false;
        // Connecting first drops a dead transport, and whoever hears of that may destroy the communicator.
        const auto client = _client;
        const auto analytics = _analytics;
        client->Connect();
        ConnectionAnalytics::TrackStart(*analytics, *client);
    }
}

void QuorinCommunicator::Disconnect() {
    _logger.Trace("({}) Disconnect", InstanceId);
    _roomJoined.reset();
    _disconnecting = true;
    _delayedInit.Stop();
    if (_client && _client->HasTransport()) {
        _client->Disconnect();
    }
}

void QuorinCommunicator::Dispose() {
    _logger.Trace("({}) Dispose", InstanceId);
    if (_client) {
        _client->ConnectionOpened.Remove(this);
        _client->ConnectionClosed.Remove(this);
        _client->ConnectionDisrupted.Remove(this);
        _client->UdpConnectionFailed.Remove(this);
        _client->MessageReceived.Remove(this);
    }
    Disconnect();
    DisposeRequests();
    RaiseEvent("PreDestroy", PreDestroy);
    if (const auto client = std::exchange(_client, nullptr)) {
        client->Dispose();
    }
}

void QuorinCommunicator::DisposeRequests() {
    _logger.Trace("({}) DisposeRequests", InstanceId);
    for (const auto& request : std::exchange(_requests, {})) {
        request->Dispose();
    }
}

void QuorinCommunicator::DisposeRoomRequests() {
    _logger.Trace("({}) DisposeRoomRequests", InstanceId);
    for (const auto& request : std::vector(_requests)) {
        if (request->MessageType.starts_with("room.")) {
            request->Dispose();
        }
    }
}

void QuorinCommunicator::SetBatchMode(bool on) {
    if (_client) {
        _client->SetBatchMode(on);
    }
}

void QuorinCommunicator::CreateClient() {
    _client = std::make_shared<QuorinClient>(_config, _order);
    _client->ConnectionOpened.Add(this, &QuorinCommunicator::OnClientConnectionOpened);
    _client->ConnectionClosed.Add(this, &QuorinCommunicator::OnClientConnectionClosed);
    _client->ConnectionDisrupted.Add(this, &QuorinCommunicator::OnClientConnectionDisrupted);
    _client->UdpConnectionFailed.Add(this, &QuorinCommunicator::OnClientUdpConnectionFailed);
    _client->MessageReceived.Add(this, &QuorinCommunicator::OnMessageReceived);
}

void QuorinCommunicator::OnClientConnectionOpened() {
    _logger.Trace("({}) Client connection opened", InstanceId);
    _restoreConnectionAttempt = 0;
    _disconnecting = false;
    _analytics->ConnectionEventsEnabled = true;
    ConnectionAnalytics::TrackConnected(*_analytics, *_client);
    RaiseEvent("ConnectionSucceeded", ConnectionSucceeded);
}

void QuorinCommunicator::OnClientConnectionClosed() {
    _logger.Trace("({}) [{}] Client connection closed", InstanceId, ConnectionId());
    _roomJoined.reset();
    ConnectionAnalytics::TrackDisconnected(*_analytics, *_client);

    // The attempt is set up before anyone hears of it, so that a handler's Disconnect or Dispose calls it off.
    const bool willRestore = _restoreConnectionAttempt < RestoreConnectionAttempts && !_disconnecting;
    if (willRestore) {
        _logger.Trace("({}) Attempt to restore connection {}", InstanceId, ++_restoreConnectionAttempt);
        _analytics->ConnectionEventsEnabled = false;
        if (!_delayedInit.IsRunning()) {
            _delayedInit = Run(DelayedInitClient());
        }
    }
    const Engine::Ref self = this;
    RaiseEvent("ConnectionFailed", ConnectionFailed, willRestore);
    if (self) {
        DisposeRequests();
    }
}

void QuorinCommunicator::OnClientConnectionDisrupted() {
    _logger.Trace("({}) [{}] Client connection disrupted", InstanceId, ConnectionId());
    DisposeRequests();
    ConnectionDisrupted.Raise();
}

void QuorinCommunicator::OnClientUdpConnectionFailed() {
    ConnectionAnalytics::TrackUdpDisconnected(*_analytics, *_client);
}

void QuorinCommunicator::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                           const QuorinObject* data, int requestId) {
    UpdateRoomState(messageType, errorCode);
    for (const auto& request : _requests) {
        request->NoteReply(requestId);
    }
    const auto analytics = _analytics;
    RaiseEvent("MessageReceived", MessageReceived, messageType, errorCode, data ? *data : NoData(), requestId);
    if (errorCode != QuorinErrorCodes::Ok) {
        analytics->TrackErrorCodeNotOk(messageType, errorCode, data);
    }
}

void QuorinCommunicator::UpdateRoomState(const std::string& messageType, const std::string& errorCode) {
    if (messageType != "room.join" && messageType != "room.dead") {
        return;
    }
    _roomJoined = messageType == "room.join" &&
                  (errorCode == QuorinErrorCodes::Ok || errorCode == QuorinErrorCodes::AlreadyInRoom);
    if (!*_roomJoined) {
        DisposeRoomRequests();
    }
}

Engine::Task<> QuorinCommunicator::DelayedInitClient() {
    _logger.Trace("({}) WaitAndInitClient - start delay", InstanceId);
    const std::chrono::milliseconds jitter(Engine::Random::Range(0, RETRY_INIT_CLIENT_RANDOM_DELAY));
    co_await Engine::RealDelay(std::clamp(jitter + RETRY_INIT_CLIENT_DELAY * _restoreConnectionAttempt,
                                          RETRY_INIT_CLIENT_MIN_DELAY, RETRY_INIT_CLIENT_MAX_DELAY));
    _logger.Trace("({}) WaitAndInitClient - delay finished", InstanceId);
    InitClient();
}

} // namespace Corvane::Quorin
