#pragma once

#include "backend/client/http/IHttpClient.h"
#include "backend/client/transport/Transport.h"
#include "engine/core/Clock.h"
#include "engine/core/Owner.h"

#include <deque>
#include <stop_token>

namespace Corvane::Quorin {

/// The transport of last resort: one POST of JSON for each message or batch, one at a time, answered in its response.
/// The server cannot push. A connection is a handshake and then a session, which lasts while replies keep coming.
/// All of it runs on the main thread.
class HttpTransport final : public Transport {
public:
    /// The session and the heartbeat follow the clock, which is the device's own outside tests.
    HttpTransport(std::shared_ptr<QuorinConfig> config, std::shared_ptr<QuorinAnalyticsTracker> analytics,
                  std::shared_ptr<const Engine::Clock> clock = std::make_shared<Engine::SystemClock>());

    bool Started() const override { return _started; }
    bool Connected() const override { return _connected; }
    bool ConnectionEstablished() const override { return _connectionEstablished; }
    bool ConnectionVerified() const override { return _connectionEstablished; }
    TransportInfo Info() const override;

    void Connect() override;
    void Disconnect() override;
    void SendMessage(QuorinObject message) override;
    void SendBatch(std::vector<QuorinObject> messages) override;

private:
    Engine::Task<> SendHandshake(std::string uri);
    void ConfirmConnectionEstablished();
    Engine::Task<> HeartbeatTask(Engine::Seconds interval);
    Engine::Task<> SendQueuedMessages();
    Engine::Task<> DoSendRequest(QuorinObject message);
    void ProcessMessage(std::string_view json);
    void InternalProcessMessage(QuorinObject message);
    void ExtractAuthToken(const QuorinObject& message);
    void RefreshSessionAliveTimestamp();

    const std::shared_ptr<const Engine::Clock> _clock;
    const std::unique_ptr<IHttpClient> _client;
    std::string _baseUrl;
    bool _started = false;
    bool _connected = false;
    bool _connectionEstablished = false;
    Engine::Seconds _sessionAliveTill{};
    std::deque<QuorinObject> _outbox;
    std::stop_source _exchanges;
    Engine::Owner _tasks;
};

} // namespace Corvane::Quorin
