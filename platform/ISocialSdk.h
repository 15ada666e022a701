#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using SocialParameters = std::vector<std::pair<std::string, std::string>>;

struct AccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

struct LoginResult {
    std::string error; ///< Empty on success, and when the player cancelled.
    std::optional<AccessToken> accessToken;
};

struct GraphReply {
    std::string error; ///< Empty on success.
    std::string rawResult;
};

/// The social network: sign-in, the player's profile, and app events.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Ends when the SDK has started or has failed to; `IsInitialized` tells which.
    virtual Engine::Task<> Initialize() = 0;

    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual Engine::Task<LoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual Engine::Task<std::optional<GraphReply>> GraphGet(std::string path, SocialParameters fields) = 0;
    virtual Engine::Task<std::string> GetAppLink() = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const SocialParameters& parameters) = 0;

    /// Raised with false when one of the SDK's screens covers the game, and with true when the game is back.
    Engine::Event<bool> GameVisibilityChanged;
};

} // namespace Platform
