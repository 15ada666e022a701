#pragma once

#include "engine/net/Kcp.h"
#include "server/backend/Session.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace LocalServer {

class Backend;

/// The server's end of one KCP connection. Input and Update are for the listener's thread; what the backend sends
/// from other threads waits in an outbox for the next Update.
class KcpSession : public BinarySession {
public:
    /// Whether a datagram is the first of a connection. Others from a stranger must go unanswered, or a client of an
    /// earlier run would take their acknowledgement as a sign of life.
    static bool IsHandshake(ByteView datagram);

    KcpSession(Backend& backend, Engine::Kcp::Output sendDatagram);

    void Input(ByteView datagram, std::uint32_t nowMs);
    /// Sends what is due. False once the connection is over.
    bool Update(std::uint32_t nowMs);

    std::string_view Transport() const override { return "kcp"; }
    void Close() override;

private:
    void SendPayload(Bytes payload, bool compressed) override;
    void Queue(Bytes message);

    void OnMessage(ByteView message);
    void OnChunk(ByteView chunk);
    void OnFrame(ByteView frame);
    void Serve(std::uint8_t opCode, ByteView payload);

    Backend& _backend;
    Engine::Kcp _kcp;
    std::uint32_t _lastHeardMs = 0;
    bool _over = false;
    Bytes _joinedChunks;

    std::mutex _outboxMutex;
    std::vector<Bytes> _outbox;
    std::uint8_t _lastChunkId = 0;
};

} // namespace LocalServer
