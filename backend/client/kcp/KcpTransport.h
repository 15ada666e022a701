#pragma once

#include "backend/client/kcp/IDatagramSocket.h"
#include "backend/client/kcp/KcpProtocol.h"
#include "backend/client/transport/StrandTransport.h"

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace Corvane::Quorin {

class KcpConnection;

/// Carries envelopes over KCP on UDP: it turns them into frames and back, and ticks its KcpConnection every 100 ms.
class KcpTransport final : public StrandTransport {
public:
    using ByteView = std::span<const std::uint8_t>;

    /// A test may give the socket of the first connection.
    KcpTransport(std::shared_ptr<QuorinConfig> config, std::shared_ptr<QuorinAnalyticsTracker> analytics,
                 std::unique_ptr<IDatagramSocket> socket = nullptr);

    bool Started() const override { return _started; }
    bool Connected() const override { return _started && _connectionEstablished; }
    bool ConnectionEstablished() const override { return _connectionEstablished; }
    bool ConnectionVerified() const override { return _connectionVerified; }
    TransportInfo Info() const override { return {TransportProtocol::Kcp, "kcp"}; }

    void Connect() override;
    /// Reports the closure before it returns, if there was a connection or an attempt.
    void Disconnect() override;
    void SendMessage(QuorinObject message) override;
    void SendBatch(std::vector<QuorinObject> messages) override;

    /// The envelope in a frame from the server; nothing when it holds none. Once connected, for the strand only.
    std::optional<QuorinObject> ReadMessage(ByteView frame, bool compressedChunks);

private:
    void OpenConnection();
    void CloseConnection();
    void StartNetworkLoop();
    void StopNetworkLoop();
    void NetworkLoop();

    void OnClientConnected();
    void OnClientDisconnected();
    void OnClientDataReceived(ByteView frame, bool compressedChunks);

    void DoSendRequest(const QuorinObject& message);
    void DoSendBatch(const std::vector<QuorinObject>& messages);
    /// A frame, or without the length a batch item, in the serializer's buffer.
    ByteView SerializeMessage(const QuorinObject& message, bool writeLength);

    std::atomic<bool> _started = false;
    std::atomic<bool> _connectionEstablished = false;
    std::atomic<bool> _connectionVerified = false;

    // These belong to the strand.
    std::unique_ptr<IDatagramSocket> _givenSocket;
    std::shared_ptr<KcpConnection> _kcpConnection;
    std::stop_source _networkLoopCancellation;
};

} // namespace Corvane::Quorin
