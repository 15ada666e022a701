#include "backend/client/login/AuthBinding.h"

#include "backend/client/communicator/UnauthorizedRequest.h"
#include "backend/client/config/QuorinPrefs.h"
#include "backend/client/core/QuorinErrorCodes.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/client/login/AuthSubsystem.h"
#include "backend/client/message/Secrets.h"
#include "engine/core/Strings.h"

#include <utility>

namespace Corvane::Quorin {
namespace {

/// Whether the question was not answered at all. Binding then could take the id away from another user.
bool IsUnanswered(const std::string& errorCode) {
    using namespace QuorinErrorCodes;
    return errorCode == NotReady || errorCode == InvalidData || errorCode == ServiceOffline ||
           errorCode == GameServersOffline;
}

} // namespace

AuthBinding::AuthBinding(std::string providerId, std::unique_ptr<AuthIdFetcher> fetcher, AuthSubsystem& authSubsystem)
    : _providerId(std::move(providerId)), _fetcher(std::move(fetcher)), _authSubsystem(authSubsystem) {}

void AuthBinding::Start() {
    if (std::exchange(_started, true)) {
        Log().Trace("Start - Already started");
        return;
    }
    Log().Trace("Start");
    if (_fetcher && !IsBindDone()) {
        Log().Trace("Fetch");
        _fetcher->Fetch(true, Guard(&AuthBinding::OnIdFetched));
    }
}

void AuthBinding::CheckAuthExists(CheckAuthExistsCallback callback) {
    if (_fetcher) {
        _fetcher->Fetch(false, Guard([this, callback](const std::string& id) { CheckAuthExists(id, callback); }));
    }
}

void AuthBinding::CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback) {
    Log().Trace("({}) CheckAuthExists {}", _providerId, userId);
    QuorinObject request = IdentifyAs(userId);
    if (const int currentUser = _authSubsystem.UserID(); currentUser != 0) {
        request["userID"] = currentUser;
    }
    Send("auth.exists", std::move(request), [this, callback](const std::string& errorCode, const QuorinObject& data) {
        OnCheckAuthExistsResponse(errorCode, data, callback);
    });
}

void AuthBinding::Bind(BindResultCallback callback) {
    _bindResultCallback = std::move(callback);
    if (IsBindDone()) {
        InvokeBindResultCallback(QuorinErrorCodes::Ok);
        return;
    }
    const std::optional<Credentials> credentials = _authSubsystem.GetInternalAuthData();
    if (!credentials || GetUserId().empty()) {
        return;
    }
    QuorinObject request = IdentifyAs(GetUserId());
    request["loginInt"] = credentials->login;
    request["authInt"] = credentials->key;
    if (const std::string token = GetAuthToken(); !token.empty()) {
        request["auth"] = token;
    } else {
        Log().Trace("({}) user.bind - no auth token is used", _providerId);
    }
    FillExtraParameters(request);
    Log().Trace("({}) send user.bind {}", _providerId, MaskSecrets(request).ToJSONString());
    Send("auth.bind", std::move(request), std::bind_front(&AuthBinding::OnBindResponse, this));
}

void AuthBinding::ResetAuth(std::function<void(const std::string&)> callback) {
    QuorinObject request = IdentifyAs(GetUserId());
    request["auth"] = GetAuthToken();
    FillExtraParameters(request);
    Send("auth.reset", std::move(request), [this, callback](std::string errorCode, const QuorinObject& data) {
        if (errorCode == QuorinErrorCodes::Ok) {
            if (const auto credentials = Credentials::FromReply(data)) {
                _authSubsystem.SetAuthData(*credentials);
                SetBindDoneFlag(true);
            } else {
                errorCode = QuorinErrorCodes::InvalidData;
            }
        }
        if (callback) {
            callback(errorCode);
        }
    });
}

bool AuthBinding::IsBindDone() const {
    return QuorinServices::SharedPrefs().GetInt(BindDonePrefsKey(), 0) == 1;
}

void AuthBinding::SetBindDoneFlag(bool done) {
    if (done == IsBindDone()) {
        return;
    }
    Log().Trace("({}) Set bind done flag to {}", _providerId, done ? "True" : "False");
    if (done) {
        QuorinServices::SharedPrefs().SetInt(BindDonePrefsKey(), 1);
    } else {
        QuorinServices::SharedPrefs().DeleteKey(BindDonePrefsKey());
    }
}

void AuthBinding::OnBindResponse(const std::string& errorCode, const QuorinObject& /*data*/) {
    Log().Trace("({}) OnBindResponse - {}", _providerId, errorCode);
    if (errorCode == QuorinErrorCodes::Ok) {
        SetBindDoneFlag(true);
    }
    InvokeBindResultCallback(errorCode);
}

void AuthBinding::InvokeBindResultCallback(const std::string& errorCode) {
    Log().Trace("({}) InvokeBindResultCallback - {}", _providerId, errorCode);
    if (const BindResultCallback callback = std::exchange(_bindResultCallback, nullptr)) {
        callback(*this, errorCode);
    }
}

/// Named after the binding's own class, which a constructor cannot know yet.
Logger AuthBinding::Log() const {
    return QuorinServices::LogService().GetLogger(Engine::TypeName(typeid(*this)));
}

std::string AuthBinding::BindDonePrefsKey() const {
    return QuorinPrefs::GetAuthBindDone(_authSubsystem.Config().ContextId, _providerId);
}

QuorinObject AuthBinding::IdentifyAs(const std::string& login) const {
    return {{"ckey", _authSubsystem.Config().ClientKey()}, {"provider", _providerId}, {"login", login}};
}

void AuthBinding::Send(std::string messageType, QuorinObject data,
                       AbstractCommunicatorRequest::ResponseHandler onReply) {
    UnauthorizedRequest::Create(_authSubsystem.Communicator(), std::move(messageType), std::move(data))
        ->Request(Guard(std::move(onReply)));
}

void AuthBinding::OnIdFetched(const std::string& uid) {
    Log().Trace("OnIdFetched: {}", uid);
    if (!uid.empty() && !IsBindDone()) {
        CheckAuthExists(uid, nullptr);
    }
}

void AuthBinding::OnCheckAuthExistsResponse(const std::string& errorCode, const QuorinObject& data,
                                            const CheckAuthExistsCallback& callback) {
    const bool exists = errorCode == QuorinErrorCodes::Ok;
    const bool isMe = data.SafeGetValue<bool>("isSame");
    const std::string userName = data.SafeGetString("name");
    if (isMe) {
        SetBindDoneFlag(true);
    }
    const Engine::Ref self = this;
    if (callback) {
        callback(*this, exists, isMe, userName);
    }
    if (!self || !_authSubsystem.Communicator() || !_authSubsystem.Communicator()->LoggedIn()) {
        return;
    }
    if (!exists && !IsUnanswered(errorCode)) {
        Bind();
    } else if (exists && !isMe) {
        Log().Trace("({}) OnCheckAuthExistsResponse - another account found - InvokeAccountBindingCollisionEvent",
                    _providerId);
        _authSubsystem.OnAccountBindingCollision(*this, userName);
    }
}

} // namespace Corvane::Quorin
