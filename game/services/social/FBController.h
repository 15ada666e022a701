#pragma once

#include "game/core/MonoSingleton.h"

#include <string>

namespace Tamberlo::Game {

/// The Facebook login. It sends `OnFBAuthorizationStarted` when a login begins and `OnFBFinishedPending` when it ends:
/// at a failure, when the backend turns out to know the account, or a few seconds after the sign-in.
class FBController : public MonoSingleton<FBController> {
public:
    /// Whether the login is to be offered.
    bool CanShowButton() const;
    bool IsInProcess() const { return _isInProcess; }
    void Login();

    void Start() override;

private:
    void InitSingleton() override;

    void OnFacebookAuthorized();
    void OnFacebookLoginCancelled();
    void SaveAccountData();
    void TrackFacebookAuthorized() const;
    Engine::Task<> WaitForDataConflict();
    void FinishedPending();

    bool _isInProcess = false;
    std::string _fbId;
};

} // namespace Tamberlo::Game
