#pragma once

#include "backend/client/kcp/IDatagramSocket.h"
#include "backend/client/kcp/KcpProtocol.h"
#include "engine/net/Kcp.h"
#include "tests/backend/client/transport/WireBytes.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Corvane::Quorin {

inline Bytes Message(KcpHeader header, const Bytes& content = {}) {
    return Bytes{static_cast<std::uint8_t>(header)} + content;
}

/// The far end of a socket with no network between: a bare KCP engine through which a test says whatever it likes.
/// For any thread.
class FakeKcpServer : public std::enable_shared_from_this<FakeKcpServer> {
public:
    /// The client's socket, which connects at once.
    std::unique_ptr<IDatagramSocket> MakeSocket() { return std::make_unique<Socket>(shared_from_this()); }

    /// Sends a KCP message, after the acknowledgements that are due.
    void Say(const Bytes& message) {
        const std::scoped_lock lock(_mutex);
        _kcp.Send(message);
        _kcp.Flush();
    }
    /// Acknowledges what the client has sent, and says nothing.
    void Acknowledge() {
        const std::scoped_lock lock(_mutex);
        _kcp.Flush();
    }
    void SendDatagram(Bytes datagram) {
        const std::scoped_lock lock(_mutex);
        _toClient.push_back(std::move(datagram));
    }
    /// The client's KCP messages since the last call.
    std::vector<Bytes> Heard() {
        const std::scoped_lock lock(_mutex);
        std::vector<Bytes> messages;
        for (Bytes message; _kcp.Receive(message);) {
            messages.push_back(message);
        }
        return messages;
    }

private:
    class Socket : public IDatagramSocket {
    public:
        explicit Socket(std::shared_ptr<FakeKcpServer> server) : _server(std::move(server)) {}

        void Connect(const std::string&, std::uint16_t) override {
            _connected = true;
            OnConnected();
        }
        bool Connected() const override { return _connected; }
        void Send(std::span<const std::uint8_t> datagram) override {
            const std::scoped_lock lock(_server->_mutex);
            _server->_kcp.Input(datagram.subspan(1));
        }
        bool Poll() override {
            const std::scoped_lock lock(_server->_mutex);
            return !_server->_toClient.empty();
        }
        std::size_t Receive(std::span<std::uint8_t> buffer) override {
            const std::scoped_lock lock(_server->_mutex);
            const Bytes datagram = std::move(_server->_toClient.front());
            _server->_toClient.pop_front();
            std::copy_n(datagram.begin(), std::min(datagram.size(), buffer.size()), buffer.begin());
            return datagram.size();
        }
        void Dispose() override { _connected = false; }

    private:
        std::shared_ptr<FakeKcpServer> _server;
        bool _connected = false;
    };

    std::mutex _mutex;
    std::deque<Bytes> _toClient;
    Engine::Kcp _kcp{{.mtu = 1199, .sendWindow = 4096, .receiveWindow = 4096}, [this](auto segments) {
                         _toClient.push_back(Bytes{1} + Bytes(segments.begin(), segments.end()));
                     }};
};

} // namespace Corvane::Quorin
