#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"
#include "game/services/profile/QuorinAttributesKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tamberlo::Game {

/// Keeps the player's profile in step with the server.
class Network : public MonoSingleton<Network> {
public:
    using Value = std::variant<bool, int, std::string, std::vector<int>>;

    /// `CurrentUserData` once it is valid. Safe before "Main" has loaded: it makes no `Network`.
    static std::optional<UserData> ValidProfile();

    /// The server's profile, merged with the local progress.
    const UserData& CurrentUserData() const { return _currentUserData; }
    void SetCurrentUserData(UserData data) { _currentUserData = std::move(data); }

    /// Writes one of the `QuorinAttributesKeys` to the server. Does nothing while the backend is not ready: the prefs
    /// hold the value for the next merge.
    void PushData(std::string_view key, const Value& value);

    /// Whether the backend's API has its user-attribute module.
    bool HasAttributeModule() const;
    /// The server's attributes as they stand, not merged; nothing without a connection.
    std::optional<UserData> ConnectedAttributes() const;
    /// The backend's id of the player; 0 before the first login.
    int UserId() const;

private:
    void InitSingleton() override { Object().KeepAcrossLoads(); }

    UserData _currentUserData;
};

} // namespace Tamberlo::Game
