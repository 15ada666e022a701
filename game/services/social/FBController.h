#pragma once

#include "game/core/MonoSingleton.h"

namespace Tamberlo::Game {

/// The Facebook login. It sends `OnFBAuthorizationStarted` when a login begins and `OnFBFinishedPending` when it ends.
class FBController : public MonoSingleton<FBController> {
public:
    /// Whether the login is to be offered.
    bool CanShowButton() const;
    bool IsInProcess() const { return _isInProcess; }
    void Login();

private:
    void InitSingleton() override { Object().KeepAcrossLoads(); }

    bool _isInProcess = false;
};

} // namespace Tamberlo::Game
