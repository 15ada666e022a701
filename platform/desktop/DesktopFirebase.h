#pragma once

#include "platform/IFirebaseSdk.h"
#include "platform/desktop/TrackerLog.h"

namespace Platform {

/// Writes what Firebase would be sent to the tracker log "firebase".
class DesktopFirebase final : public IFirebaseSdk {
public:
    Engine::Task<DependencyStatus> CheckAndFixDependencies() override;
    void CreateDefaultApp() override;
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(FirebaseConsent consent) override;
    Engine::Task<std::string> GetMessagingToken() override;
    Engine::Task<> ActivateConfig() override;

private:
    TrackerLog _log{"firebase"};
};

} // namespace Platform
