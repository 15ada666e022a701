#pragma once

#include "platform/ISocialSdk.h"
#include "platform/desktop/StateFile.h"
#include "platform/desktop/TrackerLog.h"

namespace Platform {

/// A social network of two test accounts, the same on every device. A sign-in outlives the run, and app events go to
/// the tracker log "facebook".
class DesktopSocial final : public ISocialSdk {
public:
    DesktopSocial();

    bool IsInitialized() const override { return _initialized; }
    Engine::Task<> Initialize() override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    Engine::Task<LoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    Engine::Task<std::optional<GraphReply>> GraphGet(std::string path, SocialParameters fields) override;
    Engine::Task<std::string> GetAppLink() override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const SocialParameters& parameters) override;

private:
    StateFile _file{"social"};
    TrackerLog _log{"facebook"};
    bool _initialized = false;
    std::string _userId; ///< Empty while nobody is signed in.
    std::vector<std::string> _permissions;
};

} // namespace Platform
