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

class UserDataConflictResolver;

/// Keeps the player's profile in step with the server. The prefs always hold the device's progress: the first profile
/// of a run, or a later one that is ahead, is merged with them and announced as `OnUserDataUpdated`.
class Network : public MonoSingleton<Network> {
public:
    using Value = std::variant<bool, int, std::string, std::vector<int>>;

    /// `CurrentUserData` once it is valid. Safe before "Main" has loaded: it makes no `Network`.
    static std::optional<UserData> ValidProfile();

    /// The server's profile, merged with the local progress.
    const UserData& CurrentUserData() const { return _currentUserData; }
    void SetCurrentUserData(UserData data) { _currentUserData = std::move(data); }

    /// Writes one of the `QuorinAttributesKeys` to the server. Does nothing until the logged-in user's profile has been
    /// taken in: the prefs hold the value until then.
    void PushData(std::string_view key, const Value& value);

    /// The server's attributes as they stand, not merged; nothing whenever `PushData` would do nothing. Where the
    /// server holds no time of registration, the device's first start takes its place.
    std::optional<UserData> ConnectedAttributes() const;
    /// The backend's id of the player; 0 before the first login.
    int UserId() const;

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    /// The two sides of a choice that the player has not made yet.
    struct Conflict {
        int deviceUserId = 0;
        int deviceRegTS = 0;
        UserData account;

        /// Both sides merged, as the device's record and as the account's.
        std::pair<UserData, UserData> Candidates() const;
    };

    void InitSingleton() override;
    bool IsInStep() const;

    void OnUserAttributesReceived();
    void UpdateCurrentUserDataFromAttributes(const UserData& remote);
    void SendWhatWasMissed(const UserData& remote);
    bool NeedToResolveProfiles() const;
    void ResolveProfiles(const UserData& account);
    void OnUserDataConflictResolved(UserData data);
    void Adopt(const UserData& data);

    Engine::Ref<UserDataConflictResolver> _conflictResolver;
    UserData _currentUserData;
    std::optional<Conflict> _conflict;
    int _adoptedUserId = 0; ///< The user who was logged in when a profile was last adopted.
    bool _isFirstDataUpdate = true;
};

} // namespace Tamberlo::Game
