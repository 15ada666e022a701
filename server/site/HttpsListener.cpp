#include "server/site/HttpsListener.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

namespace LocalServer {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::uint64_t LargestRequest = 64 << 20;

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

WebRequest Translate(http::request<http::string_body> message) {
    const std::string target(message.target());
    const std::size_t mark = target.find('?');
    WebRequest request{.method = std::string(message.method_string()),
                       .path = PercentDecode(target.substr(0, mark)),
                       .query = mark == std::string::npos ? "" : target.substr(mark + 1),
                       .body = std::move(message.body())};
    for (const auto& header : message) {
        request.headers[Engine::ToLower(std::string(header.name_string()))] = std::string(header.value());
    }
    return request;
}

WebResponse NotFound() {
    return {404, "Not found", "text/plain"};
}

} // namespace

struct HttpsListener::State {
    void Accept();

    WebResponse Answer(const WebRequest& request) {
        std::unique_lock lock(mutex);
        // In sorted order, the last prefix that matches is the longest.
        const auto route = std::find_if(routes.rbegin(), routes.rend(),
                                        [&](const auto& entry) { return request.path.starts_with(entry.first); });
        if (route == routes.rend()) {
            return NotFound();
        }
        const Handler handler = route->second;
        lock.unlock();

        WebResponse response{500, "Internal error", "text/plain"};
        Engine::Log::Guarded([&] { response = handler(request); });
        return response;
    }

    std::mutex mutex;
    std::map<std::string, Handler> routes;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    std::optional<asio::io_context> io{std::in_place};
    std::optional<tcp::acceptor> acceptor;
    std::thread thread;
};

/// One connection, which lives for as long as an operation on it is pending.
class HttpsListener::Session : public std::enable_shared_from_this<Session> {
public:
    Session(State& state, tcp::socket socket) : _state(state), _stream(std::move(socket), state.tls) {}

    void Begin() {
        error_code ignored;
        std::ignore = _stream.next_layer().set_option(tcp::no_delay(true), ignored);
        _stream.async_handshake(asio::ssl::stream_base::server, Then(&Session::Read));
    }

private:
    struct Continuation {
        std::shared_ptr<Session> session;
        void (Session::*next)();

        void operator()(error_code error, std::size_t = 0) const {
            if (!error) {
                ((*session).*next)();
            }
        }
    };

    Continuation Then(void (Session::*next)()) { return {shared_from_this(), next}; }

    void Read() {
        _parser.emplace().body_limit(LargestRequest);
        http::async_read(_stream, _buffer, *_parser, Then(&Session::Reply));
    }

    void Reply() {
        WebResponse response = _state.Answer(Translate(_parser->release()));
        _response = {};
        _response.result(response.status);
        _response.set(http::field::content_type, response.contentType);
        _response.body() = std::move(response.body);
        _response.content_length(_response.body().size());
        http::async_write(_stream, _response, Then(&Session::Read));
    }

    State& _state;
    asio::ssl::stream<tcp::socket> _stream;
    boost::beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

void HttpsListener::State::Accept() {
    acceptor->async_accept([this](error_code error, tcp::socket socket) {
        if (!error) {
            std::make_shared<Session>(*this, std::move(socket))->Begin();
        }
        Accept();
    });
}

HttpsListener::HttpsListener(const Certificates& certificates) : _state(std::make_unique<State>()) {
    _state->tls.use_certificate_chain_file(certificates.certificate);
    _state->tls.use_private_key_file(certificates.key, asio::ssl::context::pem);
}

HttpsListener::~HttpsListener() {
    Stop();
}

int HttpsListener::Listen(int port) {
    _state->acceptor.emplace(*_state->io, tcp::endpoint(asio::ip::address_v4::loopback(), port));
    return _state->acceptor->local_endpoint().port();
}

void HttpsListener::Start() {
    _state->Accept();
    _state->thread = std::thread([this] { _state->io->run(); });
}

void HttpsListener::Stop() {
    if (_state->thread.joinable()) {
        _state->io->stop();
        _state->thread.join();
    }
    _state->acceptor.reset();
    _state->io.reset();
}

void HttpsListener::Route(std::string prefix, Handler handler) {
    const std::lock_guard lock(_state->mutex);
    _state->routes[std::move(prefix)] = std::move(handler);
}

void HttpsListener::ServeFolder(std::string prefix, std::filesystem::path folder) {
    Route(prefix, [skipped = prefix.size(), folder = std::move(folder)](const WebRequest& request) {
        return FileResponse(folder, request.path.substr(skipped));
    });
}

std::string WebRequest::BearerToken() const {
    constexpr std::string_view Scheme = "Bearer ";
    const auto header = headers.find("authorization");
    const bool present = header != headers.end() && header->second.starts_with(Scheme);
    return present ? header->second.substr(Scheme.size()) : "";
}

WebResponse FileResponse(const std::filesystem::path& folder, const std::string& name) {
    auto content = Engine::Files::StaysInside(name) ? Engine::Files::Read(folder / name) : std::nullopt;
    return content ? WebResponse{200, std::move(*content), "application/octet-stream"} : NotFound();
}

} // namespace LocalServer
