#include "backend/client/http/HttpTransport.h"

#include "backend/client/json/JSONParseError.h"
#include "backend/client/locator/LogUtil.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/message/Secrets.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Waits.h"

#include <fmt/format.h>

#include <iterator>

namespace Corvane::Quorin {
namespace {

constexpr std::string_view API_PATH = "api/v1/request/";
constexpr std::string_view PREFS_PERSISTENT_CLIENT_ID = "Quorin.Http.PersistentClientId";
constexpr Engine::Seconds SessionDuration = 301s;
constexpr Engine::Seconds RequestTimeout = 3s;
constexpr Engine::Seconds ShortestHeartbeat = 1s;
constexpr int PingId = -1;
constexpr int BatchId = -100;
constexpr int TooManyRequests = 429;

std::string PersistentClientId() {
    Framework::ISharedPrefs& prefs = QuorinServices::SharedPrefs();
    std::string id = prefs.GetString(PREFS_PERSISTENT_CLIENT_ID, "");
    if (id.empty()) {
        id = Engine::Random::Uuid();
        prefs.SetString(PREFS_PERSISTENT_CLIENT_ID, id);
    }
    return id;
}

/// The page is a relative reference, so it replaces what follows the last slash of the address's path.
std::string HandshakeUri(std::string_view address) {
    address = address.substr(0, address.find_first_of("?#"));
    if (const std::size_t slash = address.rfind('/'); slash != address.find("//") + 1) {
        address = address.substr(0, slash);
    }
    return fmt::format("{}/test_connect.html?t={}", address, Engine::Time::UnixSeconds());
}

std::optional<QuorinObject> TryParse(std::string_view json) {
    try {
        return QuorinObject::FromJSONString(json);
    } catch (const JSONParseError&) {
        return std::nullopt;
    }
}

} // namespace

HttpTransport::HttpTransport(std::shared_ptr<QuorinConfig> config, std::shared_ptr<QuorinAnalyticsTracker> analytics,
                             std::shared_ptr<const Engine::Clock> clock)
    : Transport("HttpTransport", std::move(config), std::move(analytics)),
      _clock(std::move(clock)),
      _client(QuorinServices::HttpClientFactory().CreateHttpClient()) {
    _client->SetPersistentClientId(PersistentClientId());
}

TransportInfo HttpTransport::Info() const {
    const IHttpClient& client = *_client;
    return {TransportProtocol::Http, Engine::TypeName(typeid(client))};
}

void HttpTransport::Connect() {
    if (_started || IsDisposed()) {
        return;
    }
    const std::string address = _config->GetHttpAddress().value_or("");
    _started = true;
    _baseUrl = fmt::format("{}{}{}", address, address.ends_with('/') ? "" : "/", API_PATH);
    _exchanges = {};
    _tasks.Run(SendHandshake(HandshakeUri(address)));
}

void HttpTransport::Disconnect() {
    if (!_started) {
        return;
    }
    const auto keepAlive = shared_from_this();
    _started = false;
    _connected = false;
    _sessionAliveTill = {};
    _outbox.clear();
    _exchanges.request_stop();
    _tasks.StopTasks();
    _client->Reset();
    RaiseClosed();
    _connectionEstablished = false;
}

void HttpTransport::SendMessage(QuorinObject message) {
    if (!_connected) {
        return;
    }
    if (_clock->Monotonic() >= _sessionAliveTill) {
        Disconnect();
        return;
    }
    _outbox.push_back(std::move(message));
    if (_outbox.size() == 1) {
        _tasks.Run(SendQueuedMessages());
    }
}

void HttpTransport::SendBatch(std::vector<QuorinObject> messages) {
    if (messages.size() == 1) {
        SendMessage(std::move(messages.front()));
    } else if (!messages.empty()) {
        SendMessage({{"t", "server.batch"}, {"id", BatchId}, {"data", QuorinObject{{"list", messages}}}});
    }
}

Engine::Task<> HttpTransport::SendHandshake(std::string uri) {
    const auto keepAlive = shared_from_this();
    HttpClientResponse response;
    try {
        _logger.Trace("<<< request ({})", uri);
        response = co_await _client->Get(uri, {}, _exchanges.get_token());
        _logger.Trace(">>> response {} ({}) {}", uri, response.ResponseCode, response.Error);
    } catch (const std::exception&) {
        _logger.Trace("SendHandshake error: {}", LogUtil::GetReducedException(std::current_exception()));
    }
    if (response.IsSuccess()) {
        ConfirmConnectionEstablished();
    } else {
        _config->NextHttpUrl();
        Disconnect();
    }
}

void HttpTransport::ConfirmConnectionEstablished() {
    _connected = true;
    _connectionEstablished = true;
    RefreshSessionAliveTimestamp();
    if (_config->HttpHeartbeatInterval >= ShortestHeartbeat) {
        _tasks.Run(HeartbeatTask(_config->HttpHeartbeatInterval));
    }
    _logger.Trace("OnClientConnected");
    RaiseOpened();
}

Engine::Task<> HttpTransport::HeartbeatTask(Engine::Seconds interval) {
    const auto keepAlive = shared_from_this();
    for (;;) {
        co_await Engine::WaitUntil([this, due = _clock->Monotonic() + interval] { return _clock->Monotonic() >= due; });
        SendMessage({{"t", "server.ping"}, {"id", PingId}});
    }
}

Engine::Task<> HttpTransport::SendQueuedMessages() {
    const auto keepAlive = shared_from_this();
    // A message keeps its place in the outbox until its exchange is over, so what a handler sends queues behind it.
    // A disconnect ends this task before the pop.
    while (!_outbox.empty()) {
        co_await DoSendRequest(std::move(_outbox.front()));
        _outbox.pop_front();
    }
}

Engine::Task<> HttpTransport::DoSendRequest(QuorinObject message) {
    const std::string type = message.SafeGetString("t");
    const int id = message.SafeGetValue<int>("id");
    _logger.Trace("<<< request [id: {}] {} {}", id, type, MaskSecrets(message).ToJSONString());
    HttpClientResponse response;
    try {
        response =
            co_await _client->PostJson(_baseUrl + type, message.ToJSONString(), RequestTimeout, _exchanges.get_token());
    } catch (const std::exception& error) {
        _logger.Error("Request failed {}", LogUtil::GetReducedException(std::current_exception()));
        if (dynamic_cast<const HttpRequestException*>(&error)) {
            _config->NextHttpUrl();
        }
        co_return;
    }
    _logger.Trace(">>> response [id: {}] {} ({}) {}", id, type, response.ResponseCode, response.Error);
    if (response.IsSuccess()) {
        ProcessMessage(response.Content);
    } else if (response.ResponseCode != TooManyRequests) {
        Disconnect();
    }
}

void HttpTransport::ProcessMessage(std::string_view json) {
    std::optional<QuorinObject> reply = TryParse(json);
    if (!reply) {
        _logger.Trace("The response is not a message ({} bytes)", json.size());
        return;
    }
    if (reply->SafeGetString("errorCode") == "notLoggedIn") {
        _logger.Trace("{}", MaskSecrets(*reply).ToJSONString());
        Disconnect();
        return;
    }
    RefreshSessionAliveTimestamp();
    if (reply->SafeGetString("t") != "server.responses") {
        InternalProcessMessage(std::move(*reply));
        return;
    }
    QuorinValue& data = (*reply)["data"];
    QuorinObject* wrapper = data.As<QuorinObject>();
    if (QuorinList* list = (wrapper ? (*wrapper)["list"] : data).As<QuorinList>()) {
        for (QuorinValue& element : *list) {
            if (QuorinObject* message = element.As<QuorinObject>(); message && _connected) {
                InternalProcessMessage(std::move(*message));
            }
        }
    }
}

void HttpTransport::InternalProcessMessage(QuorinObject message) {
    _logger.Trace("{}", MaskSecrets(message).ToJSONString());
    if (message.SafeGetString("t") == "user.login") {
        ExtractAuthToken(message);
    }
    RaiseMessage(std::move(message));
}

void HttpTransport::ExtractAuthToken(const QuorinObject& message) {
    const QuorinObject* holder = message.ContainsKey("token") ? &message : message.FindObject("data");
    if (std::string token = holder ? holder->SafeGetString("token") : ""; !token.empty()) {
        _client->SetAuthToken(std::move(token));
    }
}

void HttpTransport::RefreshSessionAliveTimestamp() {
    _sessionAliveTill = _clock->Monotonic() + SessionDuration;
}

} // namespace Corvane::Quorin
