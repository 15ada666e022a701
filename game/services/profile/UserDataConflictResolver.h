#pragma once

#include "engine/scene/Component.h"
#include "game/core/UserData.h"

#include <string>

namespace Tamberlo::Game {

/// Lets the player choose between the device's level and that of the account they have signed in to, and sends the
/// chosen record as `OnUserDataConflictResolved`.
class UserDataConflictResolver : public Engine::Component {
public:
    /// The popup is open.
    bool IsResolving() const { return _isResolving; }
    /// A choice has been made in this run.
    bool IsResolved() const { return _isResolved; }

    void ResolveUserData(const UserData& currentData, const UserData& loadedData);

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void UseData(const UserData& data);

    std::string _merge1Popup; ///< For a device that is behind the account.
    std::string _merge2Popup;
    bool _isResolving = false;
    bool _isResolved = false;
};

} // namespace Tamberlo::Game
