#pragma once

#include "framework/services/social/SocialProvider.h"

namespace Corvane::Framework {

/// The Facebook sign-in. It also keeps the access token that the backend's account binding sends.
class FacebookProvider final : public SocialProvider {
public:
    /// Null when there is none and `create` is false.
    static FacebookProvider* GetInstance(bool create);
    static FacebookProvider& Instance() { return *GetInstance(true); }
    static bool InstanceInitialized();
    /// Raised after InitializationComplete; it can be listened to before there is an instance.
    static Engine::Event<>& InstanceInitializationComplete();

    void Init(Callback<> callback, Callback<> failCallback) override;
    std::string GetPlayerUserID() const override;

    /// The token of the last login in this run; a player who was already logged in has none.
    const std::string& AuthToken() const { return _authToken; }
    /// Android has no limited login.
    bool IsTrackingLimited() const { return false; }
    /// The link that the game was opened by, without its query.
    const std::string& AppLink() const { return _appLink; }

private:
    FacebookProvider() : SocialProvider("FB") {}

    Engine::Task<> RunSignIn(Callback<> callback, Callback<> failCallback);
    Engine::Task<bool> SignIn();
    Engine::Task<bool> LogIn();
    Engine::Task<bool> RequestProfile();
    Engine::Task<> RequestAppLink();

    Engine::TaskHandle _signIn;
    std::string _authToken;
    std::string _appLink;
};

} // namespace Corvane::Framework
