/*
 * Runs all KCP connections from one thread: it reads datagrams, hands each to the session of its
 * sender and lets every session send what is due. Sessions are owned by the map here, and the
 * backend only gets weak references.
 */
#include "server/backend/KcpListener.h"

#include "server/backend/Backend.h"
#include "server/backend/KcpSession.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace LocalServer {
namespace {

using namespace std::chrono_literals;

Engine::UdpSocket Listen(std::uint16_t port) {
    auto socket = Engine::UdpSocket::Listen(port);
    if (!socket) {
        throw std::runtime_error("cannot listen on UDP port " + std::to_string(port));
    }
    return std::move(*socket);
}

// Wraps after some 49 days, which unsigned differences between two times survive.
std::uint32_t NowMs() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / 1ms);
}

} // namespace

// The thread is the last member, so it starts when the others are ready and is joined before they
// are destroyed.
KcpListener::KcpListener(Backend& backend, std::uint16_t port)
    : _backend(backend), _socket(Listen(port)), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void KcpListener::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // The short wait keeps the updates coming when no datagram does.
        if (_socket.Poll(10ms)) {
            ReceiveOne(NowMs());
        }
        std::erase_if(_sessions, [](const auto& entry) { return !entry.second->Update(NowMs()); });
    }
    for (const auto& [peer, session] : _sessions) {
        session->Close();
        // Close only queues the farewell; this sends it.
        session->Update(NowMs());
    }
}

void KcpListener::ReceiveOne(std::uint32_t nowMs) {
    std::array<std::uint8_t, 1200> buffer;
    Engine::UdpEndpoint peer;
    const auto size = _socket.Receive(buffer, &peer);
    if (!size || *size > buffer.size() || LosesDatagram()) {
        return;
    }
    const ByteView datagram(buffer.data(), *size);
    if (!_sessions.contains(peer)) {
        // The check leaves no trace, so the same datagram is fed to the new session below.
        if (!KcpSession::IsHandshake(datagram)) {
            return;
        }
        _sessions[peer] = std::make_shared<KcpSession>(_backend, [this, peer](ByteView reply) {
            // Replies are lost at the same rate as requests, by a separate draw.
            if (!LosesDatagram()) {
                _socket.Send(reply, &peer);
            }
        });
        _backend.Open(_sessions[peer]);
    }
    _sessions[peer]->Input(datagram, nowMs);
}

bool KcpListener::LosesDatagram() {
    return std::cmp_less(_random() % 100, _backend.faults.datagramLossPercent.load());
}

} // namespace LocalServer
