#pragma once

#include "engine/core/Owner.h"

namespace Tamberlo::Game {

/// Asks for the player's approval of the privacy policy, when that is missing.
class PolicyController : public Engine::Owner {
public:
    static PolicyController& Instance();

    /// Waits for the policy service, and queues "PopupPolicy" unless the policy is approved. One check at a time.
    void CheckPolicy();
    /// Ends the pending check, so that a later one may ask again.
    void StopWaitForPolicy() { _waitingForPolicy = false; }

private:
    Engine::Task<> AskUnlessApproved();

    bool _waitingForPolicy = false;
};

} // namespace Tamberlo::Game
