#include "backend/client/login/AuthSubsystem.h"

#include "backend/client/communicator/UnauthorizedRequest.h"
#include "backend/client/config/QuorinPrefs.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Strings.h"
#include "engine/core/Waits.h"

#include <chrono>

namespace Corvane::Quorin {
namespace {

constexpr const char* UserLogin = "user.login";
constexpr int MaxLoginRetries = 4;

Engine::Task<> CallAfter(Engine::Seconds delay, std::function<void()> work) {
    co_await Engine::RealDelay(delay);
    work();
}

} // namespace

AuthSubsystem::AuthSubsystem(QuorinCommunicator& communicator, std::shared_ptr<QuorinConfig> config)
    : _communicator(&communicator),
      _config(std::move(config)),
      _analytics(QuorinServices::Analytics().GetTracker(_config->ContextId)),
      _logger(QuorinServices::LogService().GetLogger("AuthSubsystem")),
      _credentials(_config->ContextId) {
    communicator.ConnectionSucceeded.Add(this, &AuthSubsystem::OnConnectionSucceeded);
}

void AuthSubsystem::Authorize() {
    if (!_communicator || !_communicator->Connected() || _communicator->LoggedIn()) {
        return;
    }
    _logger.Trace("({}) Authorize", _communicator->InstanceId);
    if (UseDefaultBindings) {
        InitDefaultBindings();
    }
    if (const std::optional<Credentials> credentials = _credentials.Load()) {
        LoginWith(*credentials);
    } else {
        _pendingStep = Run(RegisterAndLogin());
    }
}

int AuthSubsystem::UserID() {
    if (_userID == 0) {
        const std::string key = QuorinPrefs::GetLoginUserID(_config->ContextId);
        Framework::ISharedPrefs& prefs = QuorinServices::SharedPrefs();
        const int storedAsText =
            Engine::ParseNumber<int>(prefs.GetString(key, "")).value_or(0); // By an earlier version.
        if (const int stored = prefs.GetInt(key, storedAsText); stored != 0) {
            SetUserID(stored);
        }
    }
    return _userID;
}

void AuthSubsystem::ClaimRestoreToken(std::string token, std::function<void(bool)> callback) {
    const auto onReply = [this, callback](const std::string& errorCode, const QuorinObject& data) {
        const auto credentials = errorCode == QuorinErrorCodes::Ok ? Credentials::FromReply(data) : std::nullopt;
        if (credentials) {
            ClearAllBindings();
            SetUserID(0);
            SetAuthData(*credentials);
        }
        if (callback) {
            callback(credentials.has_value());
        }
    };
    UnauthorizedRequest::Create(Communicator(), "auth.restore")
        ->Request({{"ckey", _config->ClientKey()}, {"token", std::move(token)}}, Guard(onReply));
}

void AuthSubsystem::ReloginTo(AuthBinding& binding, std::function<void()> destroyContext,
                              std::function<void()> startContext) {
    binding.ResetAuth([this, &binding, destroyContext, startContext](const std::string&) {
        ClearAllBindings();
        binding.SetBindDoneFlag(false);
        SetUserID(0);
        // This subsystem may end with its context, so what follows belongs to the application.
        destroyContext();
        Engine::PersistentOwner().Run(CallAfter(1s, startContext));
    });
}

// These loops go by index, because a binding's callback may add another binding.

void AuthSubsystem::StartBindings() {
    _logger.Information("StartBindings");
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        _bindings[i]->Start();
    }
}

void AuthSubsystem::BindAll() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        _bindings[i]->Bind();
    }
}

void AuthSubsystem::ClearAllBindings() {
    for (const auto& binding : _bindings) {
        binding->SetBindDoneFlag(false);
    }
}

void AuthSubsystem::OnAccountBindingCollision(AuthBinding& binding, const std::string& userName) {
    if (AutomaticallyBindCollisions) {
        binding.Bind();
    } else {
        AccountBindingCollision.Raise(binding, userName);
    }
}

Engine::Future<> AuthSubsystem::FetchLoginId(std::string provider, AuthIdFetcher& fetcher,
                                             std::shared_ptr<QuorinList> providers, bool contextIdPrefix) const {
    const Engine::Promise<> done;
    const std::string prefix = contextIdPrefix ? std::to_string(_config->ContextId) : "";
    const auto* tokenSource = dynamic_cast<const IAuthIdFetcherWithToken*>(&fetcher);
    fetcher.Fetch(false, fetcher.Guard([=](const std::string& id) {
        if (!id.empty()) {
            QuorinObject entry{{"provider", provider}, {"login", prefix + id}};
            if (tokenSource && !tokenSource->Token().empty()) {
                entry["token"] = tokenSource->Token();
            }
            providers->emplace_back(std::move(entry));
        }
        done.Set();
    }));
    return done.GetFuture();
}

void AuthSubsystem::RequestRegisterAndLogin(QuorinList providers) {
    // The connection may have gone while the ids were collected. The next one registers by itself.
    if (!_communicator || !_communicator->Connected()) {
        return;
    }
    _registering = true;
    RunAuthRequest("auth.registerAndLogin", {{"ckey", _config->ClientKey()}, {"auths", std::move(providers)}},
                   std::bind_front(&AuthSubsystem::OnRegisterAndLoginResponse, this));
}

void AuthSubsystem::OnConnectionSucceeded() {
    _pendingStep.Stop();
    _justRegistered = false;
    _registering = false;
    _loginAttempt = 0;
    _communicator->MessageReceived.Remove(this);
    _communicator->MessageReceived.Add(this, &AuthSubsystem::OnMessageReceived);
    if (AutoLogin) {
        Authorize();
    }
}

void AuthSubsystem::LoginWith(const Credentials& credentials) {
    // The reply itself is handled as a message, since the server sends one of its type after a registration too.
    RunAuthRequest(UserLogin, {{"login", credentials.login}, {"auth", credentials.key}},
                   [this, start = std::chrono::steady_clock::now()](const std::string&, const QuorinObject&) {
                       const double elapsed = Milliseconds(std::chrono::steady_clock::now() - start);
                       _analytics->TrackEvent(UserLogin, {{"request_time", elapsed}});
                   });
}

void AuthSubsystem::RunAuthRequest(std::string messageType, const QuorinObject& values,
                                   AbstractCommunicatorRequest::ResponseHandler onReply) {
    QuorinObject data = _config->LoginParameters;
    for (const auto& [key, value] : values) {
        data[key] = value;
    }
    data["version"] = QuorinClient::QUORIN_VERSION;
    data["appInfo"] = _config->AppInfo;
    data["flagAutoJoinRoom"] = _config->AutoJoinRoom;
    data["flagCanAck"] = true;
    if (_config->CompressionEnabled) {
        data["flagCanPack"] = true;
    }

    const Engine::Ref communicator = _communicator;
    communicator->DisposeRequests();
    const bool wasBatching = communicator->BatchMode();
    communicator->SetBatchMode(true);
    UnauthorizedRequest::Create(communicator.Get(), std::move(messageType), std::move(data))
        ->Request(Guard(std::move(onReply)));
    LoginRequested.RaiseGuarded();
    if (communicator) {
        communicator->SetBatchMode(wasBatching);
    }
}

void AuthSubsystem::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                      const QuorinObject& data, int /*requestId*/) {
    using namespace QuorinErrorCodes;
    if (messageType != UserLogin) {
        return;
    }
    if (errorCode == Ok || errorCode == AlreadyLoggedIn) {
        OnLoginSucceeded(data);
    } else if (errorCode == NoSuchUser || errorCode == LoginDataWrong) {
        _credentials.Clear();
        _pendingStep = Run(RegisterAndLogin());
    } else if (errorCode != UserOnline && errorCode != LogoutInProgress) {
        _logger.Error("({}) {} - Unexpected error code: {}", _communicator->InstanceId, messageType, errorCode);
        Disconnect();
    } else if (_loginAttempt < MaxLoginRetries) {
        _pendingStep = Run(DelayedAuthorize());
    } else {
        Disconnect();
    }
}

void AuthSubsystem::OnLoginSucceeded(const QuorinObject& data) {
    if (const std::optional<int> id = data.TryGetValue<int>("id")) {
        SetUserID(*id);
    }
    _userName = data.SafeGetString("name", _userName);
    _loginAttempt = 0;
    AutoLogin = true;
    _communicator->MessageReceived.Remove(this);
    // A registration is not over until its own reply has brought the credentials.
    if (_registering) {
        return;
    }
    StartBindings();
    LoginSucceeded.RaiseReporting([logger = _logger](const std::exception_ptr& error) {
        logger.Trace("RaiseEvent - Error in the handler LoginSucceeded: {}", Engine::DescribeException(error));
    });
}

void AuthSubsystem::OnRegisterAndLoginResponse(const std::string& errorCode, const QuorinObject& data) {
    _registering = false;
    if (errorCode != QuorinErrorCodes::Ok) {
        return;
    }
    if (const auto credentials = Credentials::FromReply(data)) {
        SetAuthData(*credentials);
    }
    _justRegistered = data.SafeGetValue<bool>("registrationDone");
    for (const QuorinValue& element : data.SafeGetValue<QuorinList>("authsBinded")) {
        const auto* bound = element.As<QuorinObject>();
        if (const std::string provider = bound ? bound->SafeGetString("provider") : ""; !provider.empty()) {
            QuorinServices::SharedPrefs().SetInt(QuorinPrefs::GetAuthBindDone(_config->ContextId, provider), 1);
        }
    }
    OnLoginSucceeded(data);
}

Engine::Task<> AuthSubsystem::DelayedAuthorize() {
    co_await Engine::RealDelay(++_loginAttempt * 1s);
    Authorize();
}

void AuthSubsystem::SetUserID(int id) {
    _userID = id;
    QuorinServices::SharedPrefs().SetInt(QuorinPrefs::GetLoginUserID(_config->ContextId), id);
    _analytics->SetUserId(std::to_string(id));
}

void AuthSubsystem::Disconnect() {
    _communicator->MessageReceived.Remove(this);
    _communicator->Disconnect();
}

} // namespace Corvane::Quorin
