/*
 * Runs each secure WebSocket as a chain of asynchronous steps on one shared network thread. The
 * public methods only post work to a Connection, which resolves, connects, secures and upgrades in
 * turn, then keeps one read going and writes queued messages one at a time. Each pending operation
 * holds a shared pointer to the Connection, so it outlives the WebSocket until the last of them
 * has completed. Failures from the steps meet in End, which reports the closure once. State needs
 * no lock because one thread touches it; only the silencing of handlers is guarded by a mutex, and
 * the rest counter is atomic.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Cause = WebSocket::Closure::Cause;

// The protocol reserves this status for endings without a close frame, so it never arrives in one.
constexpr int ClosedAbnormally = 1006;
// 64 MiB. A longer message fails the read, which ends the connection.
constexpr std::size_t MaxMessageBytes = 64 << 20;
/// With automatic pings: one goes out after half of this, and silence for all of it ends the connection.
constexpr std::chrono::seconds IdleLimit{30};
constexpr std::chrono::seconds FarewellLimit{1};

/// The one thread on which all WebSockets do their work, from the first of them to the end of the process.
class NetworkThread {
public:
    static asio::io_context& Context() {
        // Statics end in reverse order, and the thread must end before OpenSSL does.
        static const asio::ssl::context initialisesOpenSsl(asio::ssl::context::tls_client);
        static NetworkThread instance;
        return instance._context;
    }
    // Stopping makes run() return. The thread is the last member, so it is joined before the
    // context it uses goes away.
    ~NetworkThread() { _context.stop(); }

private:
    asio::io_context _context{1};
    // Without this guard run() would return as soon as no operation was pending, and later posts
    // would never run.
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_context);
    std::jthread _thread{[this] { _context.run(); }};
};

// The authority keeps brackets and port for the handshake's Host field; the host has neither, as
// the resolver and the certificate check need it.
struct Address {
    std::string authority;
    std::string host;
    std::string port;
    std::string target;
};

Address ParseUrl(std::string_view url) {
    constexpr std::string_view Scheme = "wss://";
    const bool valid =
        ToLower(url).starts_with(Scheme) && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
    const std::string_view rest = valid ? url.substr(Scheme.size()) : "";
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    const std::size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    std::string_view host = authority.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    if (host.empty()) {
        throw std::invalid_argument("not a wss:// address: " + std::string(url));
    }
    const std::string target(rest.substr(authority.size()));
    return {.authority = std::string(authority),
            .host = std::string(host),
            .port = std::string(colon == std::string_view::npos ? "443" : authority.substr(colon + 1)),
            .target = target.starts_with('/') ? target : "/" + target};
}

} // namespace

/// Lives until its last operation has ended. Apart from Post, Silence and ReaderRests it belongs to the network
/// thread.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    // The URL is parsed on the creating thread, so a bad one throws to the caller before anything
    // is posted.
    Connection(Options options, Handlers handlers)
        : _address(ParseUrl(options.url)), _options(std::move(options)), _handlers(std::move(handlers)) {}

    template <typename... Args>
    void Post(void (Connection::*step)(Args...), Args... args) {
        // The captured pointer keeps the Connection alive until the step has run. Steps posted
        // from one thread run in the order of posting, which is what keeps messages in order.
        asio::post(_context, [self = shared_from_this(), step, ... args = std::move(args)]() mutable {
            (*self.*step)(std::move(args)...);
        });
    }

    // Waits for a handler that is running, since Tell holds the same lock throughout the call;
    // after this returns, none starts. Called from inside a handler, it would lock the mutex twice
    // on one thread.
    void Silence() {
        const std::scoped_lock lock(_handlersMutex);
        _silenced = true;
    }

    std::size_t ReaderRests() const { return _readerRests; }

    void Connect(Reachability reachability, std::string trustedCa) {
        if (reachability == Reachability::NotReachable) {
            return End({Cause::ConnectFailed, ClosedAbnormally, "No network"});
        }
        try {
            PrepareTls(trustedCa);
        } catch (const std::exception& error) {
            return End({Cause::ConnectFailed, ClosedAbnormally, error.what()});
        }
        // One deadline covers everything from the lookup to the WebSocket handshake; OnOpened
        // cancels it.
        _deadline.expires_after(_options.connectTimeout);
        _deadline.async_wait([self = shared_from_this()](error_code cancelled) {
            // The timer may have expired just before it was cancelled, in which case no error is
            // set, so the state has to be checked as well.
            if (!cancelled && self->_state == State::Connecting) {
                self->End({Cause::ConnectTimedOut, ClosedAbnormally, "the connection timed out"});
            }
        });
        _resolver.async_resolve(_address.host, _address.port, Then(&Connection::OnResolved));
    }

    void Send(std::vector<std::uint8_t> message) {
        if (_state == State::Open) {
            _outbox.push_back(std::move(message));
            // Beast allows one write at a time. If three messages come at once, the first starts
            // the write and the others just queue; OnWritten and WriteNext take them up. During a
            // rest even a lone message waits for WriteNext.
            if (_outbox.size() == 1 && !_writerRests) {
                Write();
            }
        }
    }

    void Ping(std::function<void(bool)> done) {
        if (_state != State::Open) {
            return Tell(done, false);
        }
        // Pings that overlap share one frame and one deadline: the first starts them, later ones
        // join the list, and one result settles them all.
        _awaitingPong.push_back(std::move(done));
        if (_awaitingPong.size() > 1) {
            return;
        }
        _deadline.expires_after(_options.pongTimeout);
        _deadline.async_wait([self = shared_from_this()](error_code cancelled) {
            if (!cancelled) {
                self->SettlePings(false);
            }
        });
        // An earlier ping may still be stuck behind a stalled write, and Beast allows one at a time.
        if (!std::exchange(_writingPing, true)) {
            _stream->async_ping({}, Then(&Connection::OnPingWritten));
        }
    }

    /// Says goodbye to the peer, but does not wait long for its answer.
    void Close() {
        // Before the handshake is done there is no session to say goodbye to, so the socket is
        // simply closed.
        if (_state != State::Open) {
            return Abort();
        }
        _state = State::Closing;
        // Resetting the timer also cancels a wait for a pong, whose handler then does nothing.
        _deadline.expires_after(FarewellLimit);
        // The error is ignored because Abort may run twice without harm: whichever of the timer
        // and the close finishes first closes the socket.
        _deadline.async_wait([self = shared_from_this()](error_code) { self->Abort(); });
        _stream->async_close(websocket::close_code::normal, Then(&Connection::Abort));
    }

private:
    // Moves forward only, and any state may jump to Closed, which is final.
    enum class State { Connecting, Open, Closing, Closed };

    /// A completion handler that goes on with `step`, unless the operation failed or the connection has ended.
    template <typename... Args>
    struct Continuation {
        // The step's own parameters decide which results it gets: OnPartRead takes the byte count,
        // while for OnRead it falls among the unused ones. Operations cut off by Abort arrive here
        // with an error, which End ignores once the state is Closed.
        void operator()(error_code error, const Args&... args, const auto&... /*unused results*/) const {
            if (error) {
                self->Fail(error);
            } else if (self->_state != State::Closed) {
                (*self.*step)(args...);
            }
        }

        std::shared_ptr<Connection> self;
        void (Connection::*step)(const Args&...);
    };

    template <typename... Args>
    Continuation<Args...> Then(void (Connection::*step)(const Args&...)) {
        return {shared_from_this(), step};
    }

    void PrepareTls(const std::string& trustedCa) {
        asio::ssl::context tls(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_verify_mode(asio::ssl::verify_peer);
        // A named file takes the place of the system's authorities rather than adding to them.
        if (trustedCa.empty()) {
            tls.set_default_verify_paths();
        } else {
            tls.load_verify_file(trustedCa);
        }
        // The local context may go at the end of this method, because OpenSSL's connection object
        // keeps its own reference to it.
        SSL* ssl = _stream.emplace(_context, tls).next_layer().native_handle();
        char* host = _address.host.data();
        // An address must match an address entry in the certificate and is not sent as a server
        // name. Anything that does not parse as one is checked as a host name and also sent, so
        // that a server with several certificates can choose.
        const bool isIpAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host) == 1;
        if (!isIpAddress && (SSL_set1_host(ssl, host) != 1 || SSL_set_tlsext_host_name(ssl, host) != 1)) {
            throw std::runtime_error("TLS does not take the host name " + _address.host);
        }
    }

    tcp::socket& Socket() { return _stream->next_layer().next_layer(); }

    void OnResolved(const tcp::resolver::results_type& addresses) {
        asio::async_connect(Socket(), addresses, Then(&Connection::OnConnected));
    }

    void OnConnected() {
        error_code ignored;
        // Sends small messages at once instead of collecting them. A failure costs only latency,
        // so it is ignored.
        std::ignore = Socket().set_option(tcp::no_delay(true), ignored);
        _stream->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Connection::OnSecured));
    }

    void OnSecured() {
        _stream->binary(true);
        _stream->read_message_max(MaxMessageBytes);
        // Beast calls this from within a read, so a pong is noticed only while one is under way,
        // not while the reader rests. The raw `this` holds because the stream is a member. The
        // state check keeps a late pong from cancelling the farewell deadline.
        _stream->control_callback([this](websocket::frame_type type, boost::beast::string_view) {
            if (type == websocket::frame_type::pong && _state == State::Open) {
                _deadline.cancel();
                SettlePings(true);
            }
        });
        if (_options.autoPing) {
            // The handshake gets no limit of its own, since _deadline already covers it.
            _stream->set_option(websocket::stream_base::timeout{websocket::stream_base::none(), IdleLimit, true});
        }
        _stream->async_handshake(_address.authority, _address.target, Then(&Connection::OnOpened));
    }

    void OnOpened() {
        _state = State::Open;
        _deadline.cancel();
        Tell(_handlers.opened);
        // Reading starts after `opened` has been told, so no message can come before it.
        Read();
    }

    void Read() {
        if (_options.partBytes == 0) {
            _stream->async_read(_inbox, Then(&Connection::OnRead));
        } else {
            _part.resize(_options.partBytes);
            _stream->async_read_some(asio::buffer(_part), Then(&Connection::OnPartRead));
        }
    }

    void OnRead() {
        const auto* bytes = static_cast<const std::uint8_t*>(_inbox.data().data());
        // The flat buffer is contiguous, so one pointer range copies the whole message; clearing
        // it keeps the memory for the next.
        Tell(_handlers.message, std::vector(bytes, bytes + _inbox.size()));
        _inbox.clear();
        ReadNextMessage();
    }

    void OnPartRead(const std::size_t& count) {
        const bool last = _stream->is_message_done();
        // The span points into _part, which the next read overwrites, so the handler must copy
        // what it keeps. With partBytes at 4096, a 10000-byte message takes at least three calls,
        // and just the final one has `last` set.
        Tell(_handlers.part, std::span<const std::uint8_t>(_part.data(), count), last);
        if (last) {
            ReadNextMessage();
        } else {
            Read();
        }
    }

    void ReadNextMessage() { AfterPause(_readerRest, &Connection::Read); }

    // The buffer refers to the queued message itself, which therefore stays at the front until
    // OnWritten. Appending to a deque does not move it.
    void Write() { _stream->async_write(asio::buffer(_outbox.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        _outbox.pop_front();
        _writerRests = true;
        AfterPause(_writerRest, &Connection::WriteNext);
    }

    void WriteNext() {
        _writerRests = false;
        if (!_outbox.empty()) {
            Write();
        }
    }

    /// Goes on with `step` once the pause has passed, unless the connection has ended by then.
    void AfterPause(asio::steady_timer& timer, void (Connection::*step)()) {
        // Without a pause the step runs at once and no rest is counted.
        if (_options.pause == std::chrono::milliseconds::zero()) {
            return (this->*step)();
        }
        if (&timer == &_readerRest) {
            ++_readerRests;
        }
        timer.expires_after(_options.pause);
        timer.async_wait([self = shared_from_this(), step](error_code cancelled) {
            // A connection that is closing starts no further read or write either.
            if (!cancelled && self->_state == State::Open) {
                (*self.*step)();
            }
        });
    }

    void OnPingWritten() { _writingPing = false; }

    void SettlePings(bool pong) {
        // The list is emptied first, so each callback is told once and the next Ping starts a new
        // frame and deadline.
        for (const auto& done : std::exchange(_awaitingPong, {})) {
            Tell(done, pong);
        }
    }

    void Fail(error_code error) {
        if (error == websocket::error::closed) {
            End({Cause::ClosedByPeer, _stream->reason().code, _stream->reason().reason.c_str()});
        } else {
            // The state is read before End runs, because Abort overwrites it.
            End({_state == State::Connecting ? Cause::ConnectFailed : Cause::SocketError, ClosedAbnormally,
                 error.message()});
        }
    }

    // A read and a write may fail together; the first to arrive closes the state and the other
    // does nothing. Pings are settled before `closed` is told, so that it comes last.
    void End(Closure closure) {
        if (_state != State::Closed) {
            Abort();
            SettlePings(false);
            Tell(_handlers.closed, std::move(closure));
            Silence();
        }
    }

    // Tells no one. Cancelling and closing make the pending operations complete with errors, which
    // releases their pointers and lets the Connection be freed.
    void Abort() {
        _state = State::Closed;
        _deadline.cancel();
        _readerRest.cancel();
        _writerRest.cancel();
        _resolver.cancel();
        if (_stream) {
            error_code ignored;
            std::ignore = Socket().close(ignored);
        }
    }

    template <typename Handler, typename... Args>
    void Tell(const Handler& handler, Args&&... args) {
        // Held while the handler runs, so that Silence can wait for it. A std::function that is
        // empty would throw here, so each handler that can be reached must be set.
        const std::scoped_lock lock(_handlersMutex);
        if (!_silenced) {
            handler(std::forward<Args>(args)...);
        }
    }

    // Must stay declared before _options, because the constructor parses the URL before it moves
    // the options away.
    Address _address;
    Options _options;
    Handlers _handlers;
    std::mutex _handlersMutex;
    bool _silenced = false;

    // Must precede the resolver, the timers and the stream, which are built on it.
    asio::io_context& _context = NetworkThread::Context();
    tcp::resolver _resolver{_context};
    asio::steady_timer _deadline{_context}; ///< Of connecting, then of a pong, then of the farewell.
    // Empty until PrepareTls has the context it needs. The `false` leaves out message compression.
    std::optional<websocket::stream<asio::ssl::stream<tcp::socket>, false>> _stream;
    State _state = State::Connecting;
    boost::beast::flat_buffer _inbox;
    std::vector<std::uint8_t> _part;
    asio::steady_timer _readerRest{_context};
    std::atomic<std::size_t> _readerRests = 0;
    std::deque<std::vector<std::uint8_t>> _outbox;
    asio::steady_timer _writerRest{_context};
    bool _writerRests = false;
    std::vector<std::function<void(bool)>> _awaitingPong;
    bool _writingPing = false;
};

WebSocket::WebSocket(Options options, Handlers handlers)
    : _connection(std::make_shared<Connection>(std::move(options), std::move(handlers))) {
    _connection->Post(&Connection::Connect, Device::GetReachability(), Settings::GetString("net.trustedCa"));
}

// Silencing first guarantees that no handler runs after this returns. The farewell then goes on in
// the background, kept alive by the posted step.
WebSocket::~WebSocket() {
    _connection->Silence();
    _connection->Post(&Connection::Close);
}

void WebSocket::Send(std::vector<std::uint8_t> message) {
    _connection->Post(&Connection::Send, std::move(message));
}

// Once `closed` has been told or the socket destroyed, `done` is not called at all.
void WebSocket::Ping(std::function<void(bool)> done) {
    _connection->Post(&Connection::Ping, std::move(done));
}

std::size_t WebSocket::ReaderRests() const {
    return _connection->ReaderRests();
}

} // namespace Engine
