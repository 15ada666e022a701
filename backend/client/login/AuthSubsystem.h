#pragma once

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/client/login/AuthBinding.h"
#include "backend/client/login/CredentialStore.h"
#include "engine/core/Event.h"
#include "engine/core/Future.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Corvane::Quorin {

/// Logs the device in on each new connection: with the credentials that the server once issued, or else by registering
/// it. It keeps the user's id and name, and starts the account bindings after a login. For the main thread.
class AuthSubsystem : public Engine::Owner {
public:
    AuthSubsystem(QuorinCommunicator& communicator, std::shared_ptr<QuorinConfig> config);

    /// The login is queued but not sent yet: requests made by a handler go out in the same batch.
    Engine::Event<> LoginRequested;
    Engine::Event<> LoginSucceeded;
    /// The binding's id belongs to another user, whose name comes with it.
    Engine::Event<AuthBinding&, const std::string&> AccountBindingCollision;

    bool AutoLogin = true;
    bool UseDefaultBindings = true;
    /// Moves a colliding id to the current user instead of raising AccountBindingCollision.
    bool AutomaticallyBindCollisions = false;

    /// Logs in now, if connected and not yet logged in.
    void Authorize();

    /// It outlives the run; 0 before the first login.
    int UserID();
    const std::string& UserName() const { return _userName; }
    /// Whether this connection's login created the user.
    bool JustRegistered() const { return _justRegistered; }

    /// Moves this device to the user that the token names. The caller then reconnects to log in as that user.
    void ClaimRestoreToken(std::string token, std::function<void(bool success)> callback);

    /// Moves this device to the owner of the binding's id, and restarts the context a second after destroying it.
    void ReloginTo(AuthBinding& binding, std::function<void()> destroyContext, std::function<void()> startContext);

    /// The first binding of exactly that class; failing that, with tryBaseClasses, the first derived from it.
    template <class BindingType>
    BindingType* FindBinding(bool tryBaseClasses = true) const;
    /// Finds the binding, or with create adds a new one.
    template <class BindingType>
    BindingType* GetBinding(bool create = true);
    /// A binding that is not added to the list.
    template <class BindingType>
    std::unique_ptr<BindingType> CreateBinding() {
        return std::make_unique<BindingType>(*this);
    }

    void StartBindings();
    void BindAll();
    /// Forgets which bindings are done, so that the next context checks each again.
    void ClearAllBindings();

    // For the bindings.
    QuorinCommunicator* Communicator() const { return _communicator.Get(); }
    const QuorinConfig& Config() const { return *_config; }
    std::optional<Credentials> GetInternalAuthData() const { return _credentials.Load(); }
    void SetAuthData(const Credentials& credentials) { _credentials.Save(credentials); }
    void OnAccountBindingCollision(AuthBinding& binding, const std::string& userName);

protected:
    /// Called before each login while UseDefaultBindings is on.
    virtual void InitDefaultBindings() {}

    /// Collects the providers' ids with FetchLoginId, and passes them to RequestRegisterAndLogin.
    virtual Engine::Task<> RegisterAndLogin() = 0;

    /// Starts the fetch at once; an id that is not empty is added to the providers before the future completes.
    Engine::Future<> FetchLoginId(std::string provider, AuthIdFetcher& fetcher, std::shared_ptr<QuorinList> providers,
                                  bool contextIdPrefix) const;
    void RequestRegisterAndLogin(QuorinList providers);

    std::vector<std::unique_ptr<AuthBinding>> _bindings;

private:
    void OnConnectionSucceeded();
    void LoginWith(const Credentials& credentials);
    void RunAuthRequest(std::string messageType, const QuorinObject& values,
                        AbstractCommunicatorRequest::ResponseHandler onReply);
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject& data,
                           int requestId);
    void OnLoginSucceeded(const QuorinObject& data);
    void OnRegisterAndLoginResponse(const std::string& errorCode, const QuorinObject& data);
    Engine::Task<> DelayedAuthorize();
    void SetUserID(int id);
    void Disconnect();

    Engine::Ref<QuorinCommunicator> _communicator;
    const std::shared_ptr<QuorinConfig> _config;
    const std::shared_ptr<QuorinAnalyticsTracker> _analytics;
    const Logger _logger;
    const CredentialStore _credentials;

    int _userID = 0;
    std::string _userName;
    bool _justRegistered = false;
    bool _registering = false;
    int _loginAttempt = 0;
    Engine::TaskHandle _pendingStep; ///< A registration that collects its ids, or the wait before another attempt.
};

template <class BindingType>
BindingType* AuthSubsystem::FindBinding(bool tryBaseClasses) const {
    BindingType* derived = nullptr;
    for (const auto& binding : _bindings) {
        auto* candidate = dynamic_cast<BindingType*>(binding.get());
        if (candidate && typeid(*candidate) == typeid(BindingType)) {
            return candidate;
        }
        derived = derived ? derived : candidate;
    }
    return tryBaseClasses ? derived : nullptr;
}

template <class BindingType>
BindingType* AuthSubsystem::GetBinding(bool create) {
    BindingType* binding = FindBinding<BindingType>();
    if (!binding && create) {
        binding = static_cast<BindingType*>(_bindings.emplace_back(CreateBinding<BindingType>()).get());
    }
    return binding;
}

} // namespace Corvane::Quorin
