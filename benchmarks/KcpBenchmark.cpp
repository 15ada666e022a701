/*
 * Counts the allocations of a KcpConnection that exchanges reliable batches with an echoing peer,
 * on a simulated clock. In each tick the connection sends a batch and is ticked, then EchoSocket
 * has its peer answer what has arrived. The answers wait in a ring until the connection polls for
 * them. Dropped datagrams bring the resending of lost data into the measurement.
 */
#include "backend/client/kcp/KcpConnection.h"
#include "benchmarks/Goal.h"
#include "engine/net/Ring.h"
#include "tests/backend/client/StandaloneServices.h"

#include <algorithm>
#include <stdexcept>

namespace Benchmarks {
namespace {

using namespace Corvane::Quorin;

/// A socket with an engine at its far end that sends every message back. It loses each tenth datagram.
class EchoSocket : public IDatagramSocket {
public:
    void Connect(const std::string&, std::uint16_t) override { OnConnected(); }
    bool Connected() const override { return true; }
    void Send(std::span<const std::uint8_t> datagram) override {
        // The count covers both directions, but only a send is dropped when it reaches a multiple
        // of ten. The first byte is the channel, which the peer does not take.
        if (++datagrams % 10 != 0) {
            _peer.Input(datagram.subspan(1));
        }
    }
    bool Poll() override { return _replies.Size() > 0; }
    std::size_t Receive(std::span<std::uint8_t> buffer) override {
        const Bytes& segments = _replies[0];
        _replies.PopFront();
        ++datagrams;
        // Puts back the channel byte that Send takes off. With an mtu of 1199, a datagram comes to
        // at most 1200 bytes.
        buffer[0] = static_cast<std::uint8_t>(KcpChannel::Reliable);
        std::ranges::copy(segments, buffer.begin() + 1);
        return 1 + segments.size();
    }
    void Dispose() override { throw std::runtime_error("the KCP exchange broke down"); }

    void Echo(std::chrono::milliseconds now) {
        // The echoes are queued before Update, so that this update can already send them.
        while (_peer.Receive(_message)) {
            _peer.Send(_message);
        }
        _peer.Update(now.count());
    }

    long datagrams = 0;

private:
    Engine::Ring<Bytes> _replies;
    Bytes _message;
    Engine::Kcp _peer{{.mtu = 1199}, [this](auto segments) {
                          Bytes& reply = _replies.PushBack();
                          // Reserves the whole mtu, so that the assign needs no allocation of its
                          // own, whatever the size of the reply.
                          reply.reserve(1199);
                          reply.assign(segments.begin(), segments.end());
                      }};
};

/// Batches are echoed because a connection takes them in without the trace line, a string, that it writes for data.
double AllocationsPerThousandDatagrams() {
    const StandaloneServices services;
    auto ownedSocket = std::make_unique<EchoSocket>();
    // The connection takes over the socket, so the reference is taken first. It is valid for as
    // long as the connection keeps the socket.
    EchoSocket& socket = *ownedSocket;
    std::chrono::milliseconds now{};
    KcpConnection connection(std::move(ownedSocket), [&] { return now; });
    connection.OnAuthenticated = [] {};
    connection.Connect("echo", 1, 3000ms, 5000ms);

    const std::vector items{Bytes(700, 4), Bytes(466, 4)};
    const auto exchange = [&] {
        for (int tick = 0; tick < 5000; ++tick) {
            connection.SendBatchReliable(items);
            connection.Tick();
            // Time passes only here: 5000 ticks make 500 simulated seconds, without any waiting.
            socket.Echo(now += 100ms);
        }
    };
    // The first exchange lets the buffers grow; only the second is counted, and the datagrams
    // start again from zero to match it.
    exchange();
    socket.datagrams = 0;
    const long allocations = CountAllocations(exchange);
    // For example, 3 allocations in 60000 datagrams give 0.05, which already exceeds the limit of
    // 0.
    return 1000.0 * allocations / socket.datagrams;
}

const GoalTable Goals = {{"steady KCP exchange: allocations per 1000 datagrams", 0, AllocationsPerThousandDatagrams}};

} // namespace
} // namespace Benchmarks
