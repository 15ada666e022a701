#pragma once

#include "server/backend/Wire.h"

#include <atomic>
#include <string_view>

namespace LocalServer {

/// One client's connection, as the backend sees it. Each transport has its own kind. The backend calls it, and uses
/// its fields, under its lock and from any thread.
class Session {
public:
    virtual ~Session() = default;

    /// "kcp", "websocket" or "http".
    virtual std::string_view Transport() const = 0;
    virtual void Send(const Json& envelope) = 0;
    /// Sends bytes in the place of an encoded envelope.
    virtual void SendGarbage(Bytes garbage) = 0;
    virtual void Close() = 0;

    int userId = 0; ///< 0 before the login.
    bool showedClientKey = false;
    bool acceptsCompression = false;
};

/// How often the rarer forms of the wire were used, so that a test knows it has been through them.
struct Traffic {
    std::atomic<int> batches;
    std::atomic<int> compressedRequests;
    std::atomic<int> compressedReplies;
    std::atomic<int> chunkedRequests;
    std::atomic<int> chunkedReplies;
};

/// A session of a transport that carries MessagePack, compressed when it is large.
class BinarySession : public Session {
public:
    explicit BinarySession(Traffic& traffic) : _traffic(traffic) {}

    void Send(const Json& envelope) final;
    void SendGarbage(Bytes garbage) final { SendPayload(std::move(garbage), false); }

protected:
    virtual void SendPayload(Bytes payload, bool compressed) = 0;
    Json Decode(ByteView payload, bool compressed);

    Traffic& _traffic;
};

} // namespace LocalServer
