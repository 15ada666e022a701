#include "server/backend/WebSocketListener.h"

#include "engine/core/Log.h"
#include "server/backend/Backend.h"
#include "server/site/Certificates.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <thread>
#include <tuple>
#include <utility>

namespace LocalServer {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

using Mark = std::array<std::uint8_t, 2>;
constexpr Mark CompressedMark{0xAA, 0xBB};
constexpr Mark BatchMark{0xAA, 0xBC};

/// Takes the mark off the front of a frame that has it.
bool Strip(ByteView& frame, const Mark& mark) {
    const bool marked = frame.size() >= mark.size() && std::ranges::equal(frame.first(mark.size()), mark);
    frame = frame.subspan(marked ? mark.size() : 0);
    return marked;
}

/// One connection. Its pending operations keep it alive.
class WebSocketSession : public BinarySession, public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(Backend& backend, tcp::socket socket, asio::ssl::context& tls)
        : BinarySession(backend.traffic), _backend(backend), _stream(std::move(socket), tls) {}

    void Start() {
        _stream.binary(true);
        _stream.read_message_max(64 << 20);
        _stream.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&WebSocketSession::OnSecured));
    }

    std::string_view Transport() const override { return "websocket"; }

    void Close() override {
        asio::post(_stream.get_executor(), [self = shared_from_this()] {
            if (!std::exchange(self->_closing, true)) {
                self->_stream.async_close(websocket::close_code::going_away, self->Then(nullptr));
            }
        });
    }

private:
    /// A completion handler that goes on with `step`, if there is one and the operation succeeded.
    struct Continuation {
        void operator()(error_code error, std::size_t /*bytes*/ = 0) const {
            if (!error && step) {
                (*self.*step)();
            }
        }

        std::shared_ptr<WebSocketSession> self;
        void (WebSocketSession::*step)();
    };

    Continuation Then(void (WebSocketSession::*step)()) { return {shared_from_this(), step}; }

    void OnSecured() { _stream.async_accept(Then(&WebSocketSession::OnOpened)); }

    void OnOpened() {
        _backend.Open(weak_from_this());
        Read();
    }

    void Read() { _stream.async_read(_inbox, Then(&WebSocketSession::OnRead)); }

    void OnRead() {
        try {
            OnFrame({static_cast<const std::uint8_t*>(_inbox.data().data()), _inbox.size()});
        } catch (const std::exception& error) {
            Engine::Log::Warning("[Backend] Closing a WebSocket connection: {}", error.what());
            Close();
        }
        _inbox.clear();
        Read();
    }

    void OnFrame(ByteView frame) {
        const bool isBatch = Strip(frame, BatchMark);
        _traffic.batches += isBatch;
        for (ByteView item : isBatch ? SplitBatch(frame) : std::vector<ByteView>{frame}) {
            const bool compressed = Strip(item, CompressedMark);
            _backend.Serve(*this, Decode(item, compressed));
        }
    }

    void SendPayload(Bytes payload, bool compressed) override {
        if (compressed) {
            payload.insert(payload.begin(), CompressedMark.begin(), CompressedMark.end());
        }
        asio::post(_stream.get_executor(), [self = shared_from_this(), frame = std::move(payload)]() mutable {
            self->_outbox.push_back(std::move(frame));
            if (self->_outbox.size() == 1) {
                self->Write();
            }
        });
    }

    void Write() {
        if (!_outbox.empty() && !_closing) {
            _stream.async_write(asio::buffer(_outbox.front()), Then(&WebSocketSession::OnWritten));
        }
    }

    void OnWritten() {
        _outbox.pop_front();
        Write();
    }

    Backend& _backend;
    websocket::stream<asio::ssl::stream<tcp::socket>, false> _stream;
    boost::beast::flat_buffer _inbox;
    std::deque<Bytes> _outbox;
    bool _closing = false;
};

} // namespace

class WebSocketListener::Acceptor {
public:
    Acceptor(Backend& backend, std::uint16_t port, const Certificates& certificates)
        : _backend(backend), _acceptor(_context, {asio::ip::address_v4::loopback(), port}) {
        _tls.use_certificate_chain_file(certificates.certificate);
        _tls.use_private_key_file(certificates.key, asio::ssl::context::pem);
        Accept();
        _thread = std::jthread([this] { _context.run(); });
    }
    ~Acceptor() { _context.stop(); }

    std::uint16_t Port() const { return _port; }

private:
    void Accept() {
        _acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) {
                std::ignore = socket.set_option(tcp::no_delay(true), error);
                std::make_shared<WebSocketSession>(_backend, std::move(socket), _tls)->Start();
            }
            Accept();
        });
    }

    Backend& _backend;
    asio::ssl::context _tls{asio::ssl::context::tls_server};
    asio::io_context _context{1};
    tcp::acceptor _acceptor;
    std::uint16_t _port = _acceptor.local_endpoint().port();
    std::jthread _thread;
};

WebSocketListener::WebSocketListener(Backend& backend, std::uint16_t port, const Certificates& certificates)
    : _acceptor(std::make_unique<Acceptor>(backend, port, certificates)) {}

WebSocketListener::~WebSocketListener() = default;

std::uint16_t WebSocketListener::Port() const {
    return _acceptor->Port();
}

} // namespace LocalServer
