#pragma once

#include "engine/core/Owner.h"
#include "platform/IPushSdk.h"
#include "platform/desktop/TrackerLog.h"

namespace Platform {

/// A push service that writes down what it is told. The setting "desktop.push.openedWith" plays a start from a message.
class DesktopPush final : public IPushSdk, public Engine::Owner {
public:
    void SetConsentRequired(bool required) override { _consentRequired = required; }
    void SetConsentGiven(bool given) override { _consentGiven = given; }
    void Initialize(const std::string& appId) override;
    void Login(const std::string& externalId) override;

private:
    Engine::Task<> StartWithConsent(std::string appId);
    bool MayRun() const { return _consentGiven || !_consentRequired; }

    TrackerLog _log{"push"};
    bool _consentRequired = false;
    bool _consentGiven = false;
};

} // namespace Platform
