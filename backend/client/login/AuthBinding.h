#pragma once

#include "backend/client/communicator/AbstractCommunicatorRequest.h"
#include "backend/client/login/AuthIdFetcher.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Quorin {

class AuthSubsystem;

/// Ties one outside account of the player to the backend user, so that the user can be found again through it. After
/// the login it fetches the provider's id, asks whose it is, and binds it when it is nobody's. For the main thread.
class AuthBinding : public Engine::Owner {
public:
    using BindResultCallback = std::function<void(AuthBinding& binding, const std::string& errorCode)>;
    using CheckAuthExistsCallback =
        std::function<void(AuthBinding& binding, bool exists, bool isMe, const std::string& userName)>;

    /// The fetcher may be null. The subsystem must outlive the binding.
    AuthBinding(std::string providerId, std::unique_ptr<AuthIdFetcher> fetcher, AuthSubsystem& authSubsystem);

    const std::string& ProviderId() const { return _providerId; }
    AuthIdFetcher* Fetcher() const { return _fetcher.get(); }
    std::string GetUserId() const { return _fetcher ? _fetcher->Value() : ""; }

    /// Checks and binds. Only the first call does anything.
    void Start();

    /// Asks whether the id belongs to a user. While logged in it goes on to bind it, or to report the collision.
    void CheckAuthExists(CheckAuthExistsCallback callback = nullptr);
    virtual void CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback);

    /// Without the provider's id or this device's credentials nothing is sent, and the callback stays pending.
    void Bind(BindResultCallback callback = nullptr);
    void DisposeCallback() { _bindResultCallback = nullptr; }

    /// Makes this device log in, from the next connection on, as the user who owns the provider's id.
    void ResetAuth(std::function<void(const std::string& errorCode)> callback);

    bool IsBindDone() const;
    void SetBindDoneFlag(bool done);

protected:
    virtual std::string GetAuthToken() const { return ""; }
    virtual void FillExtraParameters(QuorinObject& /*data*/) const {}
    virtual void OnBindResponse(const std::string& errorCode, const QuorinObject& data);
    virtual void InvokeBindResultCallback(const std::string& errorCode);

private:
    Logger Log() const;
    std::string BindDonePrefsKey() const;
    QuorinObject IdentifyAs(const std::string& login) const;
    void Send(std::string messageType, QuorinObject data, AbstractCommunicatorRequest::ResponseHandler onReply);
    void OnIdFetched(const std::string& uid);
    void OnCheckAuthExistsResponse(const std::string& errorCode, const QuorinObject& data,
                                   const CheckAuthExistsCallback& callback);

    std::string _providerId;
    std::unique_ptr<AuthIdFetcher> _fetcher;
    AuthSubsystem& _authSubsystem;
    BindResultCallback _bindResultCallback;
    bool _started = false;
};

} // namespace Corvane::Quorin
