#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Task.h"
#include "framework/services/consent/IConsentService.h"

namespace Corvane::Framework {

/// Learns whether the player consents to personalised ads, showing the consent SDK's form when it is required.
class ConsentService final : public IConsentService, public Engine::Owner {
public:
    /// The tracker may be null.
    explicit ConsentService(IConsentTracker* analyticsTracker) : _analyticsTracker(analyticsTracker) {}

    Framework::ConsentStatus ConsentStatus() const override { return _status; }
    bool ConsentStatusReady() const override { return _ready; }
    void RequestConsentInformation() override;
    void RequestConsentInformation(Engine::Owner* owner, std::function<void()> callback) override;

private:
    Engine::Task<> Request();
    void SetStatus(Framework::ConsentStatus status);

    IConsentTracker* _analyticsTracker;
    Framework::ConsentStatus _status = ConsentStatus::Unknown;
    bool _ready = false;
    bool _requested = false;
    Engine::Event<> _waiting;
};

} // namespace Corvane::Framework
