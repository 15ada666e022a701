#pragma once

#include "backend/client/kcp/IDatagramSocket.h"
#include "backend/client/kcp/KcpProtocol.h"
#include "backend/client/locator/ILogService.h"
#include "backend/client/message/QuorinObject.h"
#include "engine/net/Kcp.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Quorin {

/// Makes a connection that carries frames out of a datagram socket and a KCP engine: it adds the handshake, pings,
/// time-outs, and the chunks and batches that fit frames to datagrams. It serves one attempt and one thread at a time.
/// Its events must not destroy it.
class KcpConnection {
public:
    using Duration = std::chrono::milliseconds;
    using Clock = std::function<Duration()>;
    using ByteView = std::span<const std::uint8_t>;

    static constexpr std::size_t CHANNEL_HEADER_SIZE = 1;
    static constexpr Duration PING_INTERVAL{1000};
    static constexpr Duration MAX_PINGLESS_INTERVAL{298'000};
    static constexpr std::uint16_t KCP_SEND_WINDOW_SIZE = 4096;
    static constexpr std::uint16_t KCP_RECEIVE_WINDOW_SIZE = 4096;
    static constexpr std::size_t QUEUE_DISCONNECT_THRESHOLD = 10'000;
    static constexpr std::size_t MAX_KCP_MESSAGE_SIZE = 1176;
    static constexpr std::size_t CHUNK_DATA_SIZE = 1171;
    static constexpr std::size_t UnreliableMaxMessageSize = 1199;

    static Duration MonotonicTime();

    explicit KcpConnection(std::unique_ptr<IDatagramSocket> socket, Clock clock = MonotonicTime);
    KcpConnection(const KcpConnection&) = delete;
    KcpConnection& operator=(const KcpConnection&) = delete;

    /// The time-outs are the silence that ends the connection after and before the server's handshake.
    void Connect(const std::string& host, std::uint16_t port, Duration timeout, Duration authenticationTimeout);
    /// Also calls off an attempt whose socket is still connecting.
    void Disconnect();

    void SendData(ByteView data, KcpChannel channel);
    /// Sends batch items, each an opcode and a payload, in order and in as few messages as they fit.
    void SendBatchReliable(std::span<const Bytes> items);

    /// Reads the socket, runs the timers and handles every complete message.
    void TickIncoming();
    /// Sends what is due.
    void TickOutgoing();
    void Tick();

    bool Connected() const { return _state == KcpState::Authenticated && _socket->Connected(); }
    Duration PingTime() const { return _pingTime; }

    std::function<void()> OnAuthenticated;
    /// The frame is never empty, and valid only during the call.
    std::function<void(ByteView frame, KcpChannel channel, bool compressed)> OnData;
    /// Raised once.
    std::function<void()> OnDisconnected;

private:
    enum class KcpState { Unused, Connecting, Connected, Authenticated, Disconnected };

    struct ChunkedMessageItem {
        Bytes buffer; ///< Room for the frame's prefix and for every part.
        std::size_t length = 0;
    };

    bool IsOpen() const { return _state == KcpState::Connected || _state == KcpState::Authenticated; }
    Duration Now() const { return _clock() - _connectedAt; }

    void OnSocketConnected();
    void Close();
    template <class... Args>
    void DisconnectWithWarning(fmt::format_string<Args...> format, Args&&... args);
    template <class Step>
    void DisconnectOnFailure(Step step);

    bool CheckOpenForSending();
    void SendChunks(ByteView data);
    void SendItemAlone(ByteView item);
    void SendReliable(KcpHeader header, ByteView content = {});
    void SendDatagram(KcpChannel channel, ByteView data);

    void ReadDatagrams();
    void HandleDatagram(ByteView datagram);
    void NoteReceipt();
    void HandleTimeout();
    void HandleDeadLink();
    void HandlePing();
    void HandleChoked();
    bool ReceiveMessage();
    void HandleMessage(KcpHeader header, ByteView content);
    void HandleReliableData(ByteView content);
    void HandleReliableChunk(ByteView content, bool compressed);

    std::unique_ptr<IDatagramSocket> _socket;
    Clock _clock;
    Logger _logger;
    Engine::Kcp _kcp;
    KcpState _state = KcpState::Unused;

    // Every buffer is reused, so that a steady exchange allocates nothing.
    std::array<std::uint8_t, CHANNEL_HEADER_SIZE + UnreliableMaxMessageSize> _socketReceiveBuffer{};
    Bytes _socketSendBuffer;
    Bytes _kcpReceiveBuffer;
    Bytes _kcpSendBuffer;
    Bytes _workBuffer; ///< The chunk or batch being put together.
    Bytes _spareChunkBuffer;
    std::map<std::uint8_t, ChunkedMessageItem> _chunkedMessages;
    std::uint8_t _chunkMessageId = 0;

    Duration _timeout{};
    Duration _authenticationTimeout{};
    Duration _connectedAt{}; ///< The times below count from here.
    Duration _lastReceipt{};
    Duration _lastPing{};
    Duration _pingTime{};
    int _unansweredPings = 0;
};

} // namespace Corvane::Quorin
